/*
 * Records the values of animated fields and writes them back. A field is known by its path,
 * component and field names, not by a pointer, and both directions look it up again from the root
 * through AnimationClip::Resolve, so one whose component is not found is skipped. Restoring keeps
 * the record, so it can be repeated.
 */
#include "engine/animation/AuthoredPose.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeInfo.h"

namespace korvane {

void AuthoredPose::Capture(GameObject& a_root, const TimelineAsset& a_timeline) {
    for (const TimelineTrack& track : a_timeline.GetTracks()) {
        if (track.kind != ETrackKind::Animation)
            continue;
        for (const TimelineClip& stretch : track.clips) {
            if (!stretch.clip)
                continue;
            for (const AnimationCurve& curve : stretch.clip->GetCurves()) {
                // The first recorded value wins. If one timeline has moved a field from 0 to 5,
                // capturing a second one that animates the same field must keep 0, not take 5.
                const bool held = std::any_of(m_fields.begin(), m_fields.end(), [&](const Field& a_field) {
                    return a_field.path == curve.path && a_field.component == curve.component &&
                           a_field.field == curve.field;
                });
                if (held)
                    continue;
                const AnimationClip::Target target = AnimationClip::Resolve(a_root, curve);
                if (!target.component)
                    continue;
                try {
                    m_fields.push_back({curve.path, curve.component, curve.field,
                                        target.type->GetField(*target.component, *target.field)});
                } catch (const FieldError&) {
                    // A field that cannot be read is one no curve can write either.
                }
            }
        }
    }
}

void AuthoredPose::Restore(GameObject& a_root) const {
    for (const Field& field : m_fields) {
        // A curve with only its address filled in is enough for the lookup.
        const AnimationCurve curve{field.path, field.component, field.field};
        const AnimationClip::Target target = AnimationClip::Resolve(a_root, curve);
        if (!target.component)
            continue;
        try {
            target.type->SetField(*target.component, *target.field, field.value);
        } catch (const FieldError&) {
            // Read from this very field: only a field that has changed its kind since refuses it.
        }
    }
}

}  // namespace korvane
