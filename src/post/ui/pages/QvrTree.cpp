/*
 * Reads a complaint list file into an immutable tree once, in the constructor, and answers id
 * lookups from it. read builds the nodes recursively, find walks the finished tree, and nameOf is
 * a find keyed by a number. A pointer from find points into the shared tree, so it holds as long
 * as some copy of the tree lives.
 */
#include "post/ui/pages/QvrTree.h"

#include "TamriskLogger.h"
#include "contents/TextFile.h"
#include "platform/data/EcmaNumber.h"
#include "platform/data/XmlElement.h"

namespace post::ui::pages {

namespace {
const QString element = QStringLiteral("r");
}

QvrTree::QvrTree(const QString& relativePath)
{
    const std::optional<platform::data::XmlElement> document = contents::TextFile::loadXml(relativePath);
    if (!document) {
        TamriskLogger::log(relativePath + " gives the complaint picker nothing to choose");
        // An empty root, not a null pointer: root() and find dereference root_ without a test.
        root_ = std::make_shared<const Node>();
    } else {
        root_ = std::make_shared<const Node>(read(*document, relativePath));
    }
}

QvrTree::QvrTree(Node root) : root_(std::make_shared<const Node>(std::move(root))) {}

QvrTree::Node QvrTree::read(const platform::data::XmlElement& xml, const QString& file)
{
    Node node{xml.attribute(QStringLiteral("name")).value_or(QString()), xml.attribute(QStringLiteral("id")).value_or(QString()), {}};
    for (const platform::data::XmlElement& child : xml.children()) {
        if (child.name() == element)
            node.children.push_back(read(child, file));
        else
            TamriskLogger::log(file + ":" + QString::number(child.line()) + ": <" + child.name()
                               + "> is not a complaint list entry and is left out");
    }
    return node;
}

const QvrTree::Node* QvrTree::find(const QString& id) const
{
    // An explicit stack keeps the walk flat however deep a file nests.
    std::vector<const Node*> toVisit{root_.get()};
    while (!toVisit.empty()) {
        const Node* node = toVisit.back();
        toVisit.pop_back();
        // The root is passed over, so an id of "" can match an entry without an id but not the
        // root.
        if (node != root_.get() && node->id == id)
            return node;
        // Pushed last to first so that the first child is popped next: with children A and B the
        // walk goes A, A's children, B.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            toVisit.push_back(&*child);
    }
    return nullptr;
}

QString QvrTree::nameOf(double id) const
{
    const Node* node = find(platform::data::EcmaNumber::toText(id));
    return node != nullptr ? node->name : QString("");
}

} // namespace post::ui::pages
