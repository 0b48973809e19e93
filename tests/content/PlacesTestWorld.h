#pragma once
// A small city for the place tests: a scene with "BuildingsActive", places
// made in code, and a stand-in player whose tables the tests fill.
#include <functional>
#include <memory>
#include <string>

#include "content/Bank.h"
#include "content/Build.h"
#include "content/Company.h"
#include "content/HomeGoods.h"
#include "content/Job.h"
#include "content/PlayerHoldings.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"

struct TestPlayer {
    plat::GameObject* currentBuild = nullptr;
    plat::OrderedDict<std::string, Build*> apartments;
    HomeGoodsTable homeItems;
    CompanyTable companies;
    std::shared_ptr<Job> jobData = std::make_shared<Job>();
    std::shared_ptr<Bank> bankData = std::make_shared<Bank>();
    bool hasHomeTable = true;

    PlayerHoldings view() const {
        PlayerHoldings h;
        h.known = true;
        h.currentBuild = currentBuild;
        if (hasHomeTable) h.apartments = &apartments;
        h.homeItems = &homeItems;
        h.companies = &companies;
        h.jobData = jobData.get();
        h.bankData = bankData.get();
        return h;
    }

    void own(Build* b) { apartments.set(b->idBuild, b); }

    std::shared_ptr<Company> addCompany(const std::string& id, const std::string& idBuild, const std::string& name) {
        auto c = std::make_shared<Company>();
        c->id = id;
        c->idBuild = idBuild;
        c->name = name;
        companies.set(id, c);
        return c;
    }
};

struct TestCity {
    plat::Scene scene;
    plat::GameObject* places = scene.createObject("BuildingsActive");

    // A place with its name label; `configure` sets the scene values before
    // the place joins the scene, as the loader does.
    Build* add(const std::string& id, typeBuilds kind, plat::Vec3 pos = {},
               const std::function<void(Build&)>& configure = {}) {
        auto obj = plat::GameObject::create(id);
        obj->tag = "Build";
        obj->transform.setLocalPosition(pos);
        auto label = plat::GameObject::create("Text_NameOfPlace");
        label->addComponent<plat::Text>();
        obj->addChild(label);
        auto* b = obj->addComponent<Build>();
        b->typeBuild = kind;
        b->nameOfPlace = id;
        b->showName = true;
        if (configure) configure(*b);
        places->addChild(obj);
        return b;
    }

    void frame() { scene.step(1.0f / 60.0f); }

    static std::string label(const Build* b) { return b->nameOfPlaceText ? b->nameOfPlaceText->text : "<no label>"; }
};
