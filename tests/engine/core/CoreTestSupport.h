#pragma once
// Small stand-ins shared by the engine core tests: a renderer that records what is drawn,
// nodes that note their own drawing and destruction, a layer that records its input.

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/Renderer.h"

#include <string>
#include <vector>

namespace coretest {

// Draws nothing; every frame is wanted so the director draws on each step.
class NullRenderer : public eng::Renderer {
public:
    void beginFrame(const eng::Color4B&) override { ++frames; }
    void endFrame() override {}
    void drawQuad(const eng::Texture&, const eng::Rect&, const eng::Size&, const eng::AffineTransform&,
                  const eng::Color4B&, eng::BlendMode, bool, bool) override {}
    void drawRect(const eng::Size&, const eng::AffineTransform&, const eng::Color4B& color) override {
        rectAlphas.push_back(color.a);
    }
    void drawTriangles(const eng::Texture*, const std::vector<eng::Vertex2D>&, eng::BlendMode) override {}
    void drawLine(const eng::Vec2&, const eng::Vec2&, const eng::Color4B&) override {}
    int frames = 0;
    std::vector<uint8_t> rectAlphas;
};

// A node that appends its name to a shared list when drawn, and counts its destruction.
class NamedNode : public eng::Node {
public:
    static NamedNode* create(std::string name, std::vector<std::string>* drawn, int* destroyed = nullptr) {
        auto* node = new NamedNode();
        node->init();
        node->name_ = std::move(name);
        node->drawn_ = drawn;
        node->destroyed_ = destroyed;
        node->autorelease();
        return node;
    }
    void draw(eng::Renderer&, const eng::AffineTransform&) override {
        if (drawn_) drawn_->push_back(name_);
    }
    const std::string& name() const { return name_; }

protected:
    ~NamedNode() override {
        if (destroyed_) ++*destroyed_;
    }

private:
    std::string name_;
    std::vector<std::string>* drawn_ = nullptr;
    int* destroyed_ = nullptr;
};

// A layer that records every input it receives as short strings ("began 10,20", "back").
class RecordingLayer : public eng::Layer {
public:
    static RecordingLayer* create(std::vector<std::string>* log, std::string name = "layer") {
        auto* layer = new RecordingLayer();
        layer->init();
        layer->log_ = log;
        layer->name_ = std::move(name);
        layer->autorelease();
        return layer;
    }
    void touchesBegan(const eng::TouchList& t) override { note("began", t); }
    void touchesMoved(const eng::TouchList& t) override { note("moved", t); }
    void touchesEnded(const eng::TouchList& t) override { note("ended", t); }
    void touchesCancelled(const eng::TouchList& t) override { note("cancelled", t); }
    void keyBackClicked() override {
        log_->push_back(name_ + " back");
        if (onBack) onBack();
    }
    void didAccelerate(const eng::Acceleration& a) override {
        log_->push_back(name_ + " accel " + std::to_string(static_cast<int>(a.x * 10)));
    }
    std::function<void()> onBack;

private:
    void note(const char* what, const eng::TouchList& touches) {
        for (eng::Touch* t : touches) {
            log_->push_back(name_ + " " + what + " " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
                            std::to_string(static_cast<int>(t->getLocation().y)));
        }
    }
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

// A scene holding one recording layer, ready to run.
inline eng::Scene* sceneWith(eng::Node* layer) {
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

}  // namespace coretest
