#pragma once

#include <QString>

namespace post::webservice::type {

// The address of a user's or postman's picture on the operator's server.
struct UserImageUrl {
    // The settings domain and ImagesUsers and the file name, percent-encoded
    // as one path segment, joined with nothing between; a null text when
    // there is no file name.
    static QString of(const QString& imageName);
};

} // namespace post::webservice::type
