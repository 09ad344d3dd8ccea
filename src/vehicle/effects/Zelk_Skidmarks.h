#pragma once

#include "vehicle/core/Zelk_GenericComponent.h"

#include <span>

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

/// The skid marks on one kind of ground: a ring of sections, drawn as one quad for each linked pair by the mesh
/// renderer on its object. The mesh is built when it is next read, by drawing or by anyone else, so that marks left
/// where nobody looks cost nothing more.
class Zelk_Skidmarks : public Zelk_GenericComponent {
public:
    struct MarkSection {
        engine::Vec3 pos;
        engine::Vec3 normal;
        engine::Vec3 tangent;  ///< across the trail
        engine::Vec3 posl;
        engine::Vec3 posr;
        float intensity = 0;
        int lastIndex = -1;  ///< the running index of the section before it; -1 at a trail's start
    };

    int maxMarks = 1024;
    float groundOffset = 0.02f;  ///< metres
    float minDistance = 0.04f;   ///< square metres between two sections
    FIELDS(Zelk_Skidmarks, maxMarks, groundOffset, minDistance)

    /// Answers the running index to pass as `lastIndex` next time, or -1 when nothing could be added.
    int AddSkidMark(engine::Vec3 pos, engine::Vec3 normal, float intensity, float width, int lastIndex);
    void Clean();

private:
    void OnCreate() override;

    MarkSection& SectionAt(int index) { return skidmarks[index % skidmarks.size()]; }
    std::span<const MarkSection> UsedSlots() const {
        return std::span(skidmarks).first(std::min(std::size_t(std::max(numMarks, 0)), skidmarks.size()));
    }
    /// Rebuilds the mesh when sections came or went since it was last built.
    void UpdateMesh();

    engine::Ref<engine::MeshRenderer> _renderer;
    std::vector<MarkSection> skidmarks;
    int numMarks = 0;  ///< how many were added since the last cleaning
    bool updated = false;
};
