#pragma once
// Vector shapes: rectangles (optionally rounded), circles, polylines and filled polygons. Each is
// positioned by its centre, except lines and polygons, whose points are relative to their position.
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

class Rectangle : public DisplayObject {
public:
    Rectangle(double width, double height, double cornerRadius = 0.0);
    const char* kind() const override { return "rect"; }
    bool hasFill() const override { return true; }
    bool hasStroke() const override { return true; }
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double r) { cornerRadius_ = r; }
    void draw(DrawContext& context, const Affine& transform, double alpha) const override;

private:
    double cornerRadius_;
};

class Circle : public DisplayObject {
public:
    explicit Circle(double radius);
    const char* kind() const override { return "circle"; }
    bool hasFill() const override { return true; }
    bool hasStroke() const override { return true; }
    double radius() const { return radius_; }
    // The centre stays where it is.
    void setRadius(double r) { radius_ = r; }
    double width() const override { return 2 * radius_; }
    double height() const override { return 2 * radius_; }
    void setWidth(double w) override { radius_ = w / 2; }
    void setHeight(double h) override { radius_ = h / 2; }
    bool hitTest(Point local) const override;
    void draw(DrawContext& context, const Affine& transform, double alpha) const override;

private:
    double radius_;
};

// A polyline through its points in order; drawn with its stroke colour and width (1 at first).
class Line : public DisplayObject {
public:
    // At least two points; fewer is an std::invalid_argument.
    explicit Line(std::vector<Point> points);
    const char* kind() const override { return "line"; }
    bool hasStroke() const override { return true; }
    // Adds a segment from the last point to p.
    void append(Point p) { points_.push_back(p); }
    const std::vector<Point>& points() const { return points_; }
    double width() const override { return localBounds().width(); }
    double height() const override { return localBounds().height(); }
    void setWidth(double) override {}
    void setHeight(double) override {}
    Rect localBounds() const override;
    void draw(DrawContext& context, const Affine& transform, double alpha) const override;

private:
    std::vector<Point> points_;
};

// A filled outline of any simple polygon, convex or not, with an optional stroke around it.
class Polygon : public DisplayObject {
public:
    // At least two vertices; fewer is an std::invalid_argument.
    explicit Polygon(std::vector<Point> vertices);
    const char* kind() const override { return "polygon"; }
    bool hasFill() const override { return true; }
    bool hasStroke() const override { return true; }
    const std::vector<Point>& vertices() const { return vertices_; }
    double width() const override { return localBounds().width(); }
    double height() const override { return localBounds().height(); }
    void setWidth(double) override {}
    void setHeight(double) override {}
    Rect localBounds() const override;
    bool hitTest(Point local) const override;
    void draw(DrawContext& context, const Affine& transform, double alpha) const override;

private:
    std::vector<Point> vertices_;
};

}  // namespace platform
