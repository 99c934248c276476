#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <optional>

namespace platform::data {

// One element of a read XML document. Texts come with the white space at
// their start and end dropped; comments and processing instructions are gone.
class XmlElement {
public:
    // Deeper nesting is refused, as the JSON reader refuses it, so that no
    // document can exhaust the stack.
    static constexpr int maxDepth = 512;

    // A whole document, a leading byte-order mark allowed. Documents with a
    // DTD or nested deeper than maxDepth are refused, so no entity is ever
    // expanded or fetched. `errorLine` receives the line where reading failed;
    // `refused` tells a document refused on those grounds from broken markup.
    static std::optional<XmlElement> parse(const QByteArray& document, QString* error = nullptr,
                                           int* errorLine = nullptr, bool* refused = nullptr);
    static std::optional<XmlElement> parse(const QString& document, QString* error = nullptr,
                                           int* errorLine = nullptr, bool* refused = nullptr);

    XmlElement() = default;
    XmlElement(const XmlElement&) = default;
    XmlElement(XmlElement&&) noexcept = default;
    XmlElement& operator=(const XmlElement&) = default;
    XmlElement& operator=(XmlElement&&) noexcept = default;
    // Takes a tree apart without recursion.
    ~XmlElement();

    QString name() const { return name_; }
    // The line of the document where the element starts, from 1.
    int line() const { return line_; }
    QList<XmlElement> children() const { return children_; }
    QList<XmlElement> children(const QString& name) const; // in document order
    std::optional<XmlElement> first(const QString& name) const;
    std::optional<QString> attribute(const QString& name) const; // absent is not ""
    QList<QPair<QString, QString>> attributes() const { return attributes_; }
    bool hasChildren() const { return !children_.isEmpty(); }
    // The element's own texts, joined.
    QString text() const { return text_; }
    // The text of an element without children, the markup of one with them.
    QString content() const;
    QString markup() const;

private:
    friend class XmlBuilder;

    QString name_;
    QList<QPair<QString, QString>> attributes_;
    QList<XmlElement> children_;
    // Texts and children in document order, for writing the markup back:
    // a text piece, or nothing standing for the next child.
    QList<std::optional<QString>> parts_;
    QString text_;
    int line_ = 0;
};

} // namespace platform::data
