/*
 * Parses YAML text into a tree of ContentNode. The parser reports events in document order; Begin
 * pushes a node on a stack of open ones, and End pops it and attaches it to the parent now on top,
 * or makes it the root if none is left. Scalars and nulls open and close within one event, while
 * lists and maps stay open until their end event. Problems in the syntax or the structure both
 * leave ParseContent as ContentError.
 */
#include "engine/fields/content_node.h"

#include <map>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace knockabout {
namespace {

/// Builds the tree straight from the parser's events, which is much quicker than going through its own nodes.
class NodeBuilder final : public YAML::EventHandler {
public:
    // The root gets the file name before parsing, because At reads it from there for each
    // location. All the nodes share that one string.
    explicit NodeBuilder(const std::string& fileName) { Root.Location.File = std::make_shared<std::string>(fileName); }

    ContentNode Root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Begin(ContentNode::Kind::Null, mark, anchor);
        End();
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Begin(ContentNode::Kind::Scalar, mark, anchor).Text = text;
        End();
    }

    // An anchor is stored only when its node closes, so an alias inside that node finds nothing
    // yet. The alias gets a full copy of the node, and so is charged the node's full size.
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end()) throw ContentError(At(mark), "", "an anchor cannot contain itself");
        CountNodes(found->second.Size, mark);
        Attach(found->second.Node);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Begin(ContentNode::Kind::List, mark, anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Begin(ContentNode::Kind::Map, mark, anchor);
    }

    void OnSequenceEnd() override { End(); }
    void OnMapEnd() override { End(); }

    ContentLocation At(const YAML::Mark& mark) const { return {Root.Location.File, std::max(mark.line, 0) + 1}; }

private:
    // Aliases of aliases can blow a few lines up into billions of values.
    static constexpr int MaxNodes = 200'000;
    static constexpr std::size_t MaxDepth = 64;

    struct Open {
        ContentNode Node;
        YAML::anchor_t Anchor;
        // The node count just before this node was counted; the difference at its end is the size
        // of its subtree, itself included. An anchored [a, b] has size 3.
        int FirstNode;
        bool AwaitsValue = false;
    };
    struct Anchored {
        ContentNode Node;
        int Size;
    };

    void CountNodes(int count, const YAML::Mark& mark) {
        _nodeCount += count;
        // The depth includes the node just opened, even a scalar.
        if (_nodeCount > MaxNodes || _open.size() > MaxDepth) throw ContentError(At(mark), "", "too large or too deep");
    }

    ContentNode& Begin(ContentNode::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        _open.push_back({{kind, At(mark)}, anchor, _nodeCount});
        CountNodes(1, mark);
        // The reference holds only until the next node is opened or closed, as the stack may move
        // its elements.
        return _open.back().Node;
    }

    void End() {
        Open done = std::move(_open.back());
        _open.pop_back();
        // Copied before the node is moved into its parent below.
        if (done.Anchor != YAML::NullAnchor) _anchors[done.Anchor] = {done.Node, _nodeCount - done.FirstNode};
        Attach(std::move(done.Node));
    }

    void Attach(ContentNode node) {
        if (_open.empty()) {
            Root = std::move(node);
            return;
        }
        Open& parent = _open.back();
        std::vector<ContentNode>& siblings = parent.Node.Children;
        if (parent.Node.Form == ContentNode::Kind::List) {
            siblings.push_back(std::move(node));
        } else if (parent.AwaitsValue) {
            // Inside a map, keys and values arrive in turn. The key left a placeholder at the
            // back, which the value now replaces, taking over its name and its line, so that
            // errors point to the key.
            node.Key = std::move(siblings.back().Key);
            node.Location = siblings.back().Location;
            siblings.back() = std::move(node);
            parent.AwaitsValue = false;
        } else {
            if (node.Form != ContentNode::Kind::Scalar)
                throw ContentError(node.Location, "", "expected a key; is a bracket open?");
            // Find also sees the keys added so far, so the second "a" in {a: 1, a: 2} is refused.
            if (parent.Node.Find(node.Text)) throw ContentError(node.Location, node.Text, "given twice");
            siblings.push_back({.Location = node.Location, .Key = std::move(node.Text)});
            parent.AwaitsValue = true;
        }
    }

    std::vector<Open> _open;
    std::map<YAML::anchor_t, Anchored> _anchors;
    int _nodeCount = 0;
};

}  // namespace

ContentError::ContentError(const ContentLocation& location, std::string_view field, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}{}{}", location.File ? *location.File : "?", location.Line, field,
                                     field.empty() ? "" : ": ", problem)) {}

// The items of a list have empty keys, so a lookup by name finds nothing in a list, nor in a
// scalar.
const ContentNode* ContentNode::Find(std::string_view key) const {
    for (const ContentNode& child : Children) {
        if (child.Key == key) return &child;
    }
    return nullptr;
}

ContentNode ParseContent(const std::string& text, const std::string& fileName) {
    NodeBuilder builder(fileName);
    try {
        std::istringstream stream(text);
        // Reads just the first document. Empty text gives no events and leaves the root Null.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // A ContentError thrown by the builder is not a YAML exception, so it passes this handler
        // unchanged.
        throw ContentError(builder.At(error.mark), "", error.msg);
    }
    return std::move(builder.Root);
}

}  // namespace knockabout
