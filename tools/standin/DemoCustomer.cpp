/*
 * Plays the server side for a single customer: an operation is looked up by the last segment of
 * its path key, and its handler reads or changes the state held in memory. answer is the way in;
 * it takes the lock, decides whether a stored list answer still holds, checks the fixture and runs
 * the handler. A handler returns nothing to let the fixture go out as it is, or a full text made
 * from the fixture or a refusal. Lists are copied from their fixtures on the first change, and
 * from then on the copy is what the list operations answer.
 */
#include "DemoCustomer.h"

#include "DateTokens.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Json = nlohmann::json;

// Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole key is the name.
std::string nameOf(const std::string& key) { return key.substr(key.rfind('/') + 1); }

// Numbers become their digits, so an id sent as 7 and one sent as "7" compare equal. Null becomes
// empty text.
std::string text(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.is_null() ? std::string() : value.dump();
}

// A field as text, from the body first, then the query.
std::string fieldOf(const DemoCustomer::Request& request, const std::string& bodyName)
{
    // A name present in the body wins even when its value is null; the other fields are not
    // consulted then.
    if (request.body.is_object() && request.body.contains(bodyName))
        return text(request.body[bodyName]);
    // The body is searched with the name's exact case, the field lookup with its lower-case form.
    std::string lowerName = bodyName;
    std::transform(lowerName.begin(), lowerName.end(), lowerName.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return request.field ? request.field(lowerName).value_or("") : std::string();
}

bool sameId(const Json& row, const std::string& id) { return row.contains("Id") && text(row["Id"]) == id; }

// Today's date in the Solar Hijri calendar the complaint desk writes ("1405/09/01").
std::string solarToday()
{
    using namespace std::chrono;
    const year_month_day today{floor<days>(system_clock::now() + DateTokens::zoneOffset)};
    // Days since 1 Farvardin 1 (22 March 622), by the 33-year arithmetic rule.
    const long long day = (sys_days(today) - sys_days(year(622) / March / 22)).count();
    long long cycle = day / 12053, rest = day % 12053;
    long long solarYear = 1 + 33 * cycle;
    long long yearOf = 0;
    while (true) {
        const long long leap = ((solarYear + yearOf) * 8 + 21) % 33 < 8 ? 366 : 365;
        if (rest < leap)
            break;
        rest -= leap;
        ++yearOf;
    }
    solarYear += yearOf;
    // Here rest is the zero-based day of the year. The first six months have 31 days, 186
    // together, and the later ones are counted in 30s: rest 200 gives month 7, day 15.
    const int month = rest < 186 ? int(rest / 31) + 1 : int((rest - 186) / 30) + 7;
    const int dayOfMonth = rest < 186 ? int(rest % 31) + 1 : int((rest - 186) % 30) + 1;
    char out[32];
    std::snprintf(out, sizeof out, "%04lld/%02d/%02d", solarYear, month, dayOfMonth);
    return out;
}

// Goes through the token filler so that stored times have the same form as those in the fixtures.
std::string isoNow() { return DateTokens::fill("{{now}}", std::chrono::system_clock::now()); }

} // namespace

const std::map<std::string, DemoCustomer::Handler>& DemoCustomer::handlers()
{
    // Keys are matched exactly, in lower case. An operation that only lists state should also be
    // named in isList, or each read of it discards the stored answers.
    static const std::map<std::string, Handler> byName = {
        {"login", &DemoCustomer::login},
        {"activation", &DemoCustomer::activation},
        {"logout", &DemoCustomer::logout},
        {"userprofile", &DemoCustomer::profile},
        {"useraddresslist", &DemoCustomer::addresses},
        {"adduseraddress", &DemoCustomer::addAddress},
        {"updateuseraddress", &DemoCustomer::updateAddress},
        {"removeuseraddress", &DemoCustomer::removeAddress},
        {"submitrequest", &DemoCustomer::submitOrder},
        {"submitrequestlist", &DemoCustomer::submitOrders},
        {"userrequest", &DemoCustomer::orders},
        {"cancelrequest", &DemoCustomer::cancelOrder},
        {"savenewqvr", &DemoCustomer::fileComplaint},
        {"listqvr", &DemoCustomer::complaints},
        {"reservepost", &DemoCustomer::book},
        {"postofficereservelist", &DemoCustomer::takenSlots},
        {"userreservelist", &DemoCustomer::appointments},
        {"postadminquestion", &DemoCustomer::answerSurvey},
    };
    return byName;
}

bool DemoCustomer::handles(const std::string& key) { return handlers().contains(nameOf(key)); }

bool DemoCustomer::isList(const std::string& name)
{
    // These answers depend only on the fixture and the state, which is what makes them fit to
    // store. The taken slots depend on the branch and day asked for, and the profile operation can
    // also save, so neither belongs here.
    return name == "useraddresslist" || name == "userrequest" || name == "listqvr" || name == "userreservelist";
}

std::optional<std::string> DemoCustomer::answer(const Request& request, const std::string& fixture)
{
    const std::string name = nameOf(request.key);
    const auto handler = handlers().find(name);
    if (handler == handlers().end())
        return std::nullopt;
    // Held while the handler runs. Handlers and their helpers must not lock mutex_ themselves,
    // since it is not recursive.
    std::lock_guard lock(mutex_);
    if (isList(name)) {
        const auto made = lists_.find(name);
        if (made != lists_.end() && made->second.version == version_ && made->second.fixture == fixture)
            return made->second.answer;
    } else {
        // Counted before the handler runs, and even if it refuses or only reads. A list stored at
        // version 4 is thus made anew after any such request has moved the count to 5.
        ++version_;
    }
    // With exceptions switched off, bad JSON gives a discarded value, which fails the is_object
    // test below.
    const Json parsed = Json::parse(fixture, nullptr, false);
    // A fixture that is no envelope (a refusal page, a test's own body) goes out as it is.
    std::optional<std::string> answer;
    // The handler is skipped for any other fixture, so an operation set up to fail leaves the
    // customer's state untouched too.
    if (parsed.is_object() && parsed.contains("ErrorId") && parsed["ErrorId"] == 0)
        answer = (this->*handler->second)(request, parsed);
    // An empty answer is stored as well, which spares parsing the fixture again for a list not yet
    // changed.
    if (isList(name))
        lists_[name] = {fixture, version_, answer};
    return answer;
}

// Empties the lists back to unset rather than to empty arrays, so the fixtures' rows show again.
// nextId_ runs on, so ids given out earlier are not reused.
void DemoCustomer::forget()
{
    std::lock_guard lock(mutex_);
    mobile_.clear();
    signedIn_ = false;
    profile_ = Json::object();
    addresses_.reset();
    orders_.reset();
    complaints_.reset();
    appointments_.reset();
    bookings_ = Json::array();
    surveysAnswered_.clear();
    lists_.clear();
    ++version_;
}

std::string DemoCustomer::describe() const
{
    std::lock_guard lock(mutex_);
    return Json{{"mobile", mobile_}, {"code", code_}, {"signedIn", signedIn_}}.dump();
}

std::string DemoCustomer::withResult(const Json& fixture, Json result)
{
    // Only Result is replaced; the other fields of the fixture's envelope are kept.
    Json out = fixture;
    out["Result"] = std::move(result);
    return out.dump();
}

std::string DemoCustomer::refusal(const std::string& title)
{
    return Json{{"ErrorId", -1}, {"ErrorTitle", title}, {"Result", nullptr}}.dump();
}

Json DemoCustomer::fixtureOf(const Request& request, const std::string& name) const
{
    // For a key "a/adduseraddress" and the name "useraddresslist" this gives "a/useraddresslist".
    // A fixture that is absent or not an object is replaced by a successful envelope with an empty
    // list.
    const std::string sibling = request.key.substr(0, request.key.rfind('/') + 1) + name;
    const auto found = fixtures_.find(sibling, request.token);
    Json parsed = found ? Json::parse(found->body, nullptr, false) : Json();
    return parsed.is_object() ? parsed : Json{{"ErrorId", 0}, {"ErrorTitle", ""}, {"Result", Json::array()}};
}

Json& DemoCustomer::listOf(std::optional<Json>& list, const Request& request, const std::string& name)
{
    // An unset list means untouched, while an empty one means that the customer removed
    // everything. After this copy, later changes to the fixture's rows no longer reach the
    // answers. The reference returned points into the member and holds until forget resets it.
    if (!list) {
        const Json fixture = fixtureOf(request, name);
        list = fixture.contains("Result") && fixture["Result"].is_array() ? fixture["Result"] : Json::array();
    }
    return *list;
}

std::optional<std::string> DemoCustomer::login(const Request& request, const Json&)
{
    mobile_ = fieldOf(request, "MobileNumber");
    std::printf("CODE %s for %s\n", code_.c_str(), mobile_.c_str());
    // Flushed at once so that whoever reads the output through a pipe sees the code without
    // waiting for the buffer to fill.
    std::fflush(stdout);
    return std::nullopt;
}

std::optional<std::string> DemoCustomer::activation(const Request& request, const Json&)
{
    // A sign-in by password sends no code.
    const std::string code = fieldOf(request, "ActiveCode");
    // A refusal returns before signedIn_ is touched, so a wrong code does not sign out a customer
    // already signed in.
    if (!code.empty() && code != code_)
        return refusal("کد فعال سازی نادرست است");
    signedIn_ = true;
    return std::nullopt;
}

std::optional<std::string> DemoCustomer::logout(const Request&, const Json&)
{
    signedIn_ = false;
    return std::nullopt;
}

std::optional<std::string> DemoCustomer::profile(const Request& request, const Json& fixture)
{
    // A request with the profile's id saves it; without one it reads it.
    if (request.body.is_object() && request.body.value("Id", Json(0)) != 0)
        for (const auto& [name, value] : request.body.items())
            if (name != "Id" && !value.is_null())
                profile_[name] = value;
    if (profile_.empty() || !fixture["Result"].is_object())
        return std::nullopt;
    // Saved fields are laid over the fixture's profile. Nulls were skipped when saving, so they
    // cannot blank a value, and Id was left out, so the fixture's own stays.
    Json result = fixture["Result"];
    result.update(profile_);
    return withResult(fixture, result);
}

std::optional<std::string> DemoCustomer::addresses(const Request&, const Json& fixture)
{
    // Before the first change the fixture goes out unaltered; afterwards the list in memory
    // replaces its Result, even when that list has become empty.
    return addresses_ ? std::optional(withResult(fixture, *addresses_)) : std::nullopt;
}

std::optional<std::string> DemoCustomer::addAddress(const Request& request, const Json&)
{
    Json address = request.body.is_object() ? request.body : Json::object();
    // Replaces any Id the request carried, so the new row can be found by later updates and
    // removals.
    address["Id"] = nextId_++;
    listOf(addresses_, request, "useraddresslist").push_back(address);
    return std::nullopt;
}

std::optional<std::string> DemoCustomer::updateAddress(const Request& request, const Json&)
{
    // Loading the list first lets the customer change addresses that came with the fixture, not
    // just those added in this run.
    Json& list = listOf(addresses_, request, "useraddresslist");
    const std::string id = fieldOf(request, "Id");
    const auto row = std::find_if(list.begin(), list.end(), [&](const Json& r) { return sameId(r, id); });
    if (row == list.end() || !request.body.is_object())
        return refusal("آدرس پیدا نشد");
    // The row keeps its Id as stored. Unlike in the profile, a null sent here does overwrite the
    // old value.
    for (const auto& [name, value] : request.body.items())
        if (name != "Id")
            (*row)[name] = value;
    return std::nullopt;
}

std::optional<std::string> DemoCustomer::removeAddress(const Request& request, const Json&)
{
    Json& list = listOf(addresses_, request, "useraddresslist");
    const std::string id = fieldOf(request, "Id");
    const auto row = std::find_if(list.begin(), list.end(), [&](const Json& r) { return sameId(r, id); });
    if (row == list.end())
        return refusal("آدرس پیدا نشد");
    list.erase(row);
    return std::nullopt;
}

void DemoCustomer::addOrder(Json fields, const Request& request)
{
    Json& list = listOf(orders_, request, "userrequest");
    // An order of the list as the pattern, so that what the form does not send has a value.
    Json order = list.empty() ? Json::object() : list.front();
    if (fields.is_object())
        for (const auto& [name, value] : fields.items())
            order[name] = value;
    // Set after the form's fields so that neither the form nor the pattern order can supply them.
    // The first id, 50000001, gives the code "C-50000001".
    const long long id = nextId_++;
    order["Id"] = id;
    order["Code"] = "C-" + std::to_string(id);
    order["Status"] = 1;
    order["StatusValue"] = "ثبت شده";
    order["DateTime"] = isoNow();
    order["HasAnswer"] = false;
    order["HasPostman"] = false;
    // The newest order goes to the front, which also makes it the pattern for the next one.
    list.insert(list.begin(), order);
}

std::optional<std::string> DemoCustomer::submitOrder(const Request& request, const Json&)
{
    addOrder(request.body, request);
    return std::nullopt;
}

std::optional<std::string> DemoCustomer::submitOrders(const Request& request, const Json&)
{
    const Json batch = request.body.is_object() ? request.body.value("UserRequestViewModels", Json::array()) : Json();
    // A body that is no object leaves batch null, so it is refused just like an empty or malformed
    // list.
    if (!batch.is_array() || batch.empty())
        return refusal("سفارشی فرستاده نشد");
    // Each order is put in front of the one before, so the last of the batch ends up first in the
    // list.
    for (const Json& order : batch)
        addOrder(order, request);
    return std::nullopt;
}

std::optional<std::string> DemoCustomer::orders(const Request&, const Json& fixture)
{
    return orders_ ? std::optional(withResult(fixture, *orders_)) : std::nullopt;
}

std::optional<std::string> DemoCustomer::cancelOrder(const Request& request, const Json&)
{
    Json& list = listOf(orders_, request, "userrequest");
    // The request names the order in requestId, while the stored row has it under Id. A cancelled
    // order is taken out of the list, not marked.
    const std::string id = fieldOf(request, "requestId");
    const auto row = std::find_if(list.begin(), list.end(), [&](const Json& r) { return sameId(r, id); });
    if (row == list.end())
        return refusal("سفارش پیدا نشد");
    list.erase(row);
    return std::nullopt;
}

std::optional<std::string> DemoCustomer::fileComplaint(const Request& request, const Json& fixture)
{
    const long long key = nextId_++;
    const std::string service = fieldOf(request, "ServiceId");
    const std::string type = fieldOf(request, "ComplaintType");
    // The call to listOf is sequenced before the arguments of insert, so complaints_ is filled by
    // the time its begin is taken. Swapping that order would dereference an unset list on the
    // first complaint.
    listOf(complaints_, request, "listqvr")
        .insert(complaints_->begin(), Json{{"adate", solarToday()},
                                           {"key", key},
                                           {"org", 12},
                                           {"srial", fieldOf(request, "Serial_No")},
                                           {"stat", 1},
                                           {"svcid", std::atoll(service.c_str())},
                                           {"title", fieldOf(request, "Title")},
                                           {"typid", std::atoll(type.c_str())}});
    // The key of the stored row is returned as text, so the caller can match it with the list
    // later.
    return withResult(fixture, std::to_string(key));
}

std::optional<std::string> DemoCustomer::complaints(const Request&, const Json& fixture)
{
    return complaints_ ? std::optional(withResult(fixture, *complaints_)) : std::nullopt;
}

std::optional<std::string> DemoCustomer::book(const Request& request, const Json&)
{
    const Json slot{{"ReservedDate", fieldOf(request, "ReservedDate")},
                    {"OrderPostAddressId", request.body.value("OrderPostAddressId", Json(0))}};
    // Two bookings are the same only if the date text and the branch id are both equal; the same
    // time written differently counts as another slot.
    if (std::find(bookings_.begin(), bookings_.end(), slot) != bookings_.end())
        return refusal("این نوبت پیش از این رزرو شده است");
    bookings_.push_back(slot);
    // Stays an empty object when no branch has the id, and the fields copied below then become
    // null instead of being left out.
    Json branch = Json::object();
    for (const Json& row : fixtureOf(request, "orderpostaddress").value("Result", Json::array()))
        if (row.value("Id", Json()) == slot["OrderPostAddressId"])
            branch = row;
    Json appointment = Json::object();
    for (const char* name : {"Address", "City", "Latitude", "LocId", "Longitude", "Name", "Phone", "PostalCode",
                             "State", "Town"})
        appointment[name] = branch.value(name, Json());
    appointment.update(Json{{"ReservedDate", slot["ReservedDate"]},
                            {"OrderPostAddressId", slot["OrderPostAddressId"]},
                            {"Distance", 0},
                            {"Time", 0},
                            {"Id", nextId_++}});
    // The booking is kept twice: bookings_ serves the check above and the taken slots,
    // appointments_ the customer's own list with the branch details.
    listOf(appointments_, request, "userreservelist").push_back(appointment);
    return std::nullopt;
}

std::optional<std::string> DemoCustomer::takenSlots(const Request& request, const Json& fixture)
{
    if (bookings_.empty())
        return std::nullopt;
    // The customer's bookings at this branch on the day asked for ("2027-01-02T…").
    const std::string day = fieldOf(request, "ReservedDate").substr(0, 10);
    // Compared as JSON, so a branch id sent as a number does not match one booked as text. Without
    // an id the value is null, which differs from the 0 that book stores in that case.
    const Json branch = request.body.is_object() ? request.body.value("OrderPostAddressId", Json()) : Json();
    Json rows = fixture["Result"].is_array() ? fixture["Result"] : Json::array();
    // Matching bookings are added after the fixture's rows. Only the first ten characters of the
    // date count, so a slot at "2027-01-02T09:00:00" is found for any time asked for on that day.
    for (const Json& slot : bookings_)
        if (slot["OrderPostAddressId"] == branch && text(slot["ReservedDate"]).substr(0, 10) == day)
            rows.push_back(Json{{"ReservedDate", slot["ReservedDate"]},
                                {"IsItYou", true},
                                {"OrderPostAddressId", slot["OrderPostAddressId"]}});
    return withResult(fixture, rows);
}

std::optional<std::string> DemoCustomer::appointments(const Request&, const Json& fixture)
{
    return appointments_ ? std::optional(withResult(fixture, *appointments_)) : std::nullopt;
}

std::optional<std::string> DemoCustomer::answerSurvey(const Request& request, const Json&)
{
    // The answers of one survey come together; the order they are about names the survey.
    const Json& answers = request.body;
    // An array of answers is identified by its first element alone; any other body falls back to
    // the plain field.
    const std::string about =
        answers.is_array() && !answers.empty() && answers[0].is_object() ? text(answers[0].value("UserRequestId", Json()))
                                                                          : fieldOf(request, "UserRequestId");
    // insert reports false when the id is already in the set, so the check and the recording are
    // one step. Answers without an id share the empty text as their key.
    if (!surveysAnswered_.insert(about).second)
        return refusal("به این نظرسنجی پیش از این پاسخ داده اید");
    return std::nullopt;
}
