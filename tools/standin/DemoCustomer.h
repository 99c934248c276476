#pragma once

#include "Fixtures.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

// What the one demo customer did in this run, kept in memory so that the
// stand-in answers as the operator's servers would: the sign-in code it
// printed, the profile saved, the addresses added, changed and removed, the
// orders submitted and cancelled, the complaints filed, the appointments
// booked and the surveys answered. Every answer starts from the fixture's;
// an operation the customer has not touched yet answers the fixture as it is.
class DemoCustomer {
public:
    struct Request {
        std::string key; // the path key (Fixtures::key)
        const nlohmann::json& body; // null when the body is no JSON
        const Fixtures::Field& field; // query and body fields
        const std::string& token; // the "Token" header
    };

    DemoCustomer(const Fixtures& fixtures, std::string code) : fixtures_(fixtures), code_(std::move(code)) {}

    // Whether the operation named by the key's last segment keeps state.
    static bool handles(const std::string& key);
    // The answer made from the fixture's; nothing keeps the fixture's as it is.
    std::optional<std::string> answer(const Request& request, const std::string& fixture);
    void forget();
    // {"mobile": the number that asked for the code, "code", "signedIn"}
    std::string describe() const;

private:
    using Json = nlohmann::json;
    using Handler = std::optional<std::string> (DemoCustomer::*)(const Request&, const Json& fixture);
    static const std::map<std::string, Handler>& handlers();
    static bool isList(const std::string& name);

    std::optional<std::string> login(const Request&, const Json&);
    std::optional<std::string> activation(const Request&, const Json&);
    std::optional<std::string> logout(const Request&, const Json&);
    std::optional<std::string> profile(const Request&, const Json&);
    std::optional<std::string> addresses(const Request&, const Json&);
    std::optional<std::string> addAddress(const Request&, const Json&);
    std::optional<std::string> updateAddress(const Request&, const Json&);
    std::optional<std::string> removeAddress(const Request&, const Json&);
    std::optional<std::string> submitOrder(const Request&, const Json&);
    std::optional<std::string> submitOrders(const Request&, const Json&);
    std::optional<std::string> orders(const Request&, const Json&);
    std::optional<std::string> cancelOrder(const Request&, const Json&);
    std::optional<std::string> fileComplaint(const Request&, const Json&);
    std::optional<std::string> complaints(const Request&, const Json&);
    std::optional<std::string> book(const Request&, const Json&);
    std::optional<std::string> takenSlots(const Request&, const Json&);
    std::optional<std::string> appointments(const Request&, const Json&);
    std::optional<std::string> answerSurvey(const Request&, const Json&);

    // The list of a sibling operation's fixture ("useraddresslist" beside
    // "adduseraddress"), read the first time the customer changes it.
    Json& listOf(std::optional<Json>& list, const Request& request, const std::string& name);
    Json fixtureOf(const Request& request, const std::string& name) const;
    void addOrder(Json fields, const Request& request);
    static std::string withResult(const Json& fixture, Json result);
    static std::string refusal(const std::string& title);

    const Fixtures& fixtures_;
    const std::string code_;
    mutable std::mutex mutex_;
    std::string mobile_;
    bool signedIn_ = false;
    Json profile_ = Json::object();
    std::optional<Json> addresses_, orders_, complaints_, appointments_;
    Json bookings_ = Json::array(); // {ReservedDate, OrderPostAddressId}
    std::set<std::string> surveysAnswered_; // by the order they are about
    long long nextId_ = 50000001;

    // The last answer of each list, kept while neither its fixture's text
    // nor the customer's state has changed: a list is read far more often
    // than it changes, and making it anew means parsing the fixture.
    struct Made {
        std::string fixture;
        long long version;
        std::optional<std::string> answer;
    };
    std::map<std::string, Made> lists_;
    long long version_ = 0; // counts the changes of state
};
