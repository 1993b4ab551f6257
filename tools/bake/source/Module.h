// One art source, or all the files of one shared/ folder, with its templates, loops, variants and parameters expanded.
// It sees the definitions of the module around it, which must outlive it. Once built, any thread may read it.
#pragma once

#include "bake/core/XmlFile.h"
#include "bake/source/Scope.h"
#include "bake/source/StyleSheet.h"

#include <list>

namespace bake {

class Plan;

class Module {
public:
    struct Template {
        const XmlFile* file;
        pugi::xml_node node;
        std::vector<std::string> privateIds;
    };

    // A file's faults are recorded in the plan, and the other files are still read.
    Module(const Module* outer, const std::vector<fs::path>& files, Plan& plan);

    // The expanded <svg> of each file is a child of this.
    pugi::xml_node expanded() const { return m_expanded.document_element(); }

    const Template* findTemplate(const std::string& id) const;

    // The expanded elements as SVG content that stands alone: with the definitions and the CSS rules that they use.
    // Throws when they refer to an id that nothing has.
    std::string selfContained(const std::vector<pugi::xml_node>& shapes, const std::string& classes) const;

private:
    void collectTemplates(const XmlFile& file);
    void collectParameters(const XmlFile& file);
    pugi::xml_node findDefinition(const std::string& id, pugi::xml_node user) const;
    std::string rulesFor(const std::set<std::string>& classes) const;

    const Module* m_outer;
    std::list<XmlFile> m_files;
    std::map<std::string, Template> m_templates;
    Scope m_scope;
    StyleSheet m_styles;
    pugi::xml_document m_expanded;
    std::multimap<std::string, pugi::xml_node> m_definitions;
};

bool isShared(const fs::path& file);

// Where an expanded picture, armature, font or element of a rig was written.
Location originOf(pugi::xml_node node);

// An attribute of an expanded element, or else of the nearest <group> or <svg> around it that has one.
pugi::xml_attribute inherited(pugi::xml_node node, const char* name);

// The same, but its absence is a fault.
std::string required(pugi::xml_node node, const char* name);

} // namespace bake
