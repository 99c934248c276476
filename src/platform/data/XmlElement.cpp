/*
 * Builds a tree of elements from a stream of XML tokens and writes such a tree back as markup.
 * Reading keeps a list of the elements still open; an end tag moves the finished element into its
 * parent, or makes it the root. Both parse overloads share that loop, and each element records the
 * order of its texts and children so that writing can interleave them again.
 */
#include "platform/data/XmlElement.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

namespace platform::data {

class XmlBuilder {
public:
    // The out parameters may each be null and are written only on failure, so a caller that reuses
    // them has to reset them itself.
    static std::optional<XmlElement> read(QXmlStreamReader& reader, QString* error, int* errorLine, bool* refused)
    {
        std::optional<XmlElement> root;
        QList<XmlElement> open;
        bool refusedOnPurpose = false;
        // Raising an error on the reader also ends the loop, since atEnd() is then true; the flag
        // is what tells a refusal from broken markup afterwards.
        const auto refuse = [&](const QString& reason) {
            refusedOnPurpose = true;
            reader.raiseError(reason);
        };
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::DTD:
                // Refused outright: no entity of a document from outside is
                // ever declared, expanded or fetched.
                refuse(QStringLiteral("documents with a DTD are not accepted"));
                break;
            case QXmlStreamReader::StartElement: {
                // Checked before the new element is added: with 512 open, the 513th nested start
                // is refused.
                if (open.size() == XmlElement::maxDepth) {
                    refuse(QStringLiteral("elements nested deeper than %1 are not accepted").arg(XmlElement::maxDepth));
                    break;
                }
                XmlElement e;
                // The element's name loses its prefix while attributes keep theirs: <a:b c:d="1">
                // is read as "b" with the attribute "c:d".
                e.name_ = reader.name().toString();
                e.line_ = int(reader.lineNumber());
                for (const auto& a : reader.attributes())
                    e.attributes_.append({a.qualifiedName().toString(), a.value().toString()});
                open.append(std::move(e));
                break;
            }
            case QXmlStreamReader::Characters: {
                const QString piece = reader.text().toString().trimmed();
                // Drops indentation between tags, and keeps last() from being called on an empty
                // list for blanks outside the root.
                if (!piece.isEmpty() && !open.isEmpty()) {
                    open.last().text_ += piece;
                    open.last().parts_.append(piece);
                }
                break;
            }
            case QXmlStreamReader::EndElement: {
                // The reader reports an end only for a start it has reported, and a refused start
                // ends the loop, so the list is not empty here.
                XmlElement done = open.takeLast();
                if (open.isEmpty()) {
                    root = std::move(done);
                } else {
                    open.last().children_.append(std::move(done));
                    // Exactly one empty part per child, added in step with children_; write()
                    // relies on that to find the child.
                    open.last().parts_.append(std::nullopt);
                }
                break;
            }
            default: break;
            }
        }
        // An error after the root has closed still fails the whole document, as in "<a/><b/>".
        if (reader.hasError() || !root) {
            if (error)
                *error = reader.hasError() ? reader.errorString() : QStringLiteral("no root element");
            if (errorLine)
                *errorLine = int(reader.lineNumber());
            if (refused)
                *refused = refusedOnPurpose;
            return std::nullopt;
        }
        return root;
    }

    static void write(const XmlElement& e, QXmlStreamWriter& writer)
    {
        writer.writeStartElement(e.name_);
        for (const auto& [name, value] : e.attributes_)
            writer.writeAttribute(name, value);
        // For <a>x<b/>y</a> the parts are "x", nothing, "y": the empty one takes children_[0] and
        // moves the index to 1.
        qsizetype child = 0;
        for (const auto& part : e.parts_) {
            if (part)
                writer.writeCharacters(*part);
            else
                write(e.children_[child++], writer);
        }
        writer.writeEndElement();
    }
};

std::optional<XmlElement> XmlElement::parse(const QByteArray& document, QString* error, int* errorLine,
                                            bool* refused)
{
    QXmlStreamReader reader(document);
    return XmlBuilder::read(reader, error, errorLine, refused);
}

std::optional<XmlElement> XmlElement::parse(const QString& document, QString* error, int* errorLine,
                                            bool* refused)
{
    // The text is already decoded, so a byte-order mark at its start is just a character to drop.
    QXmlStreamReader reader(document.startsWith(QChar(0xFEFF)) ? document.mid(1) : document);
    return XmlBuilder::read(reader, error, errorLine, refused);
}

XmlElement::~XmlElement()
{
    // Lists of children that no copy shares are taken over, level by level,
    // so the tree is freed in a loop; a list shared with a copy stays whole.
    if (children_.isEmpty() || !children_.isDetached())
        return;
    std::vector<QList<XmlElement>> lists;
    lists.push_back(std::move(children_));
    while (!lists.empty()) {
        // When this list dies at the end of the turn, its items have given up their unshared
        // children, so their own destructors return at the first test.
        QList<XmlElement> list = std::move(lists.back());
        lists.pop_back();
        for (XmlElement& child : list)
            if (!child.children_.isEmpty() && child.children_.isDetached())
                lists.push_back(std::move(child.children_));
    }
}

QList<XmlElement> XmlElement::children(const QString& name) const
{
    QList<XmlElement> found;
    for (const XmlElement& c : children_)
        if (c.name_ == name)
            found.append(c);
    return found;
}

std::optional<XmlElement> XmlElement::first(const QString& name) const
{
    for (const XmlElement& c : children_)
        if (c.name_ == name)
            return c;
    return std::nullopt;
}

std::optional<QString> XmlElement::attribute(const QString& name) const
{
    for (const auto& [n, value] : attributes_)
        if (n == name)
            return value;
    return std::nullopt;
}

// With children, the result includes the element's own start and end tags.
QString XmlElement::content() const { return hasChildren() ? markup() : text_; }

QString XmlElement::markup() const
{
    QString out;
    QXmlStreamWriter writer(&out);
    // No formatting is switched on and no document start is written, so the output has neither
    // added line breaks nor an XML declaration.
    XmlBuilder::write(*this, writer);
    return out;
}

} // namespace platform::data
