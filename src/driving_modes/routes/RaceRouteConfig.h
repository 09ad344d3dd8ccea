#pragma once

#include "engine/scene/Resources.h"

#include <set>

namespace Tavrin::Races::Routes {

/// An entry of the segment graph.
struct SegmentGraphNode {
    std::string _id;
    std::vector<std::string> _neighbors;  ///< the segments that may follow this one
    FIELDS(SegmentGraphNode, _id, _neighbors)

    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    const std::vector<std::string>& Neighbors() const { return _neighbors; }
};

/// The graph of road segments from which races are generated. It is directed as authored, and may name segments that
/// the scene lacks.
struct RaceRouteConfig : engine::Asset {
    enum class ValidationSeverity { Info, Warning, Error };

    struct ValidationIssue {
        ValidationSeverity Severity;
        std::string Message;
    };

    /// The problems found in a graph, for authoring.
    struct ValidationReport {
        const std::string ConfigName;
        std::vector<ValidationIssue> Issues;
        std::vector<std::string> ConfigIds;
        std::set<std::string> ConfigIdSet;

        explicit ValidationReport(std::string configName) : ConfigName(std::move(configName)) {}

        void Add(ValidationSeverity severity, std::string message) { Issues.push_back({severity, std::move(message)}); }
        /// Each issue at its own level, then the counts.
        void LogToConsole() const;
    };

    std::vector<SegmentGraphNode> _segments;
    FIELDS(RaceRouteConfig, _segments)

    const std::vector<SegmentGraphNode>& Segments() const { return _segments; }
    /// Those of the first entry with that id. Empty for a blank or unknown one.
    const std::vector<std::string>& GetNeighbors(std::string_view segmentId) const;
};

}  // namespace Tavrin::Races::Routes
