#pragma once

#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

namespace platform::data {
class XmlElement;
}

namespace post::ui::pages {

// One of the complaint pick-list files (kinds, regions, services): nested
// "r" elements, each but the root with a caption "name" and an "id", read
// once into a tree that the pickers walk and the details page looks ids up in.
// A missing or broken file is logged and gives a root without children, so a
// picker offers nothing to choose and a lookup finds nothing.
class QvrTree
{
public:
    struct Node {
        QString name;
        // The id as the file writes it: the text sent to the server and matched by find.
        QString id;
        std::vector<Node> children;

        bool isGroup() const { return !children.empty(); }
    };

    static inline QString kindFile = QStringLiteral("Data/NewQVR_kind.xml");
    static inline QString locationFile = QStringLiteral("Data/NewQVR_location.xml");
    static inline QString serviceFile = QStringLiteral("Data/NewQVR_service.xml");

    // A file by its path relative to the application folder.
    explicit QvrTree(const QString& relativePath);
    // A tree already read.
    explicit QvrTree(Node root);

    const Node& root() const { return *root_; }
    // The first node, depth first in document order (a node before its
    // children), whose id is this text; none when no node has it.
    const Node* find(const QString& id) const;
    // The caption of the node whose id is the number's decimal text; "" when none.
    QString nameOf(double id) const;

private:
    static Node read(const platform::data::XmlElement& element, const QString& file);

    // Shared, so that a copy of the tree keeps the nodes a dialog still carries.
    std::shared_ptr<const Node> root_;
};

} // namespace post::ui::pages

Q_DECLARE_METATYPE(const post::ui::pages::QvrTree::Node*)
