/*
 * Supplies small C++ types and one function, Bind, that registers them with a ScriptDomain so that
 * scripts can use them. The types cover different ways of holding data: plain values, records
 * shared through std::shared_ptr, a scene object, and a service that stores script callbacks.
 * Animals made by a Zoo are shared between its list and the caller, while a Service keeps its
 * listeners per instance but its counter for the whole process. Bind has to run on a domain before
 * a script names these types, and its member pointers and script names must change together with
 * the C++ signatures.
 */
#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "script/ScriptDomain.h"

// Small classes that stand for the host's kinds of types: a fixed-point value, a vector value,
// shared records with inheritance, an engine object, a service with callbacks and overloads.

namespace korvane::fixture {

/// Fixed-point number with three decimals, like the battle maths' scalar.
struct Fixed {
    // The value in thousandths: 1.5 is held as 1500.
    int raw = 0;

    Fixed() = default;
    // Takes thousandths as they are. The bool is ignored and just picks this overload: Fixed(true,
    // 5) is 0.005, while Fixed(5) is 5.
    Fixed(bool, int a_raw) : raw(a_raw) {}
    explicit Fixed(int a_whole) : raw(a_whole * 1000) {}

    float ToFloat() const { return static_cast<float>(raw) / 1000.0f; }
    std::string ToString() const { return std::to_string(raw / 1000) + "." + std::to_string(std::abs(raw % 1000)); }

    friend Fixed operator+(Fixed a, Fixed b) { return Fixed(true, a.raw + b.raw); }
    friend Fixed operator-(Fixed a, Fixed b) { return Fixed(true, a.raw - b.raw); }
    // Both factors carry the scale of 1000, so one scale is divided out: 1.5 * 2 is 1500 * 2000 /
    // 1000 = 3000. The 1LL makes the product 64 bits wide before the division, which truncates
    // toward zero.
    friend Fixed operator*(Fixed a, Fixed b) { return Fixed(true, static_cast<int>(1LL * a.raw * b.raw / 1000)); }
    // The dividend is scaled up first so that the decimals survive: 1 / 3 is 1000 * 1000 / 3000 =
    // 333. The divisor must not be zero.
    friend Fixed operator/(Fixed a, Fixed b) { return Fixed(true, static_cast<int>(1000LL * a.raw / b.raw)); }
    // A whole number carries no scale, so nothing is divided out: 1500 * 2 = 3000.
    friend Fixed operator*(Fixed a, int b) { return Fixed(true, a.raw * b); }
    friend Fixed operator*(int a, Fixed b) { return Fixed(true, a * b.raw); }
    // Here the whole number has to be brought to thousandths first: 1.5 + 2 is 1500 + 2000 = 3500.
    friend Fixed operator+(Fixed a, int b) { return Fixed(true, a.raw + b * 1000); }
    Fixed operator-() const { return Fixed(true, -raw); }
    friend bool operator==(Fixed a, Fixed b) { return a.raw == b.raw; }
    friend bool operator<(Fixed a, Fixed b) { return a.raw < b.raw; }
    friend bool operator<=(Fixed a, Fixed b) { return a.raw <= b.raw; }
    friend bool operator<(Fixed a, int b) { return a.raw < b * 1000; }
    friend bool operator<(int a, Fixed b) { return a * 1000 < b.raw; }

    // Only declared here because Fixed is still incomplete inside its own body; the inline
    // definition below lets several sources include the header.
    static const Fixed half;
    // Returns half its argument, not a real sine, so results are easy to predict: an angle of 1
    // gives 0.5.
    static Fixed Sin(Fixed a_angle) { return Fixed(true, a_angle.raw / 2); }
};
inline const Fixed Fixed::half{true, 500};

struct Vec2 {
    Fixed x;
    Fixed y;
    friend Vec2 operator*(Vec2 a, Fixed f) { return {a.x * f, a.y * f}; }
    friend Vec2 operator*(Fixed f, Vec2 a) { return {a.x * f, a.y * f}; }
};

enum class EColor { Red = 1, Green = 2, Blue = 4 };

/// A shared record with a virtual member; the script sees a `Dog` as a `Dog` whatever the C++ type says.
class Animal : public std::enable_shared_from_this<Animal> {
public:
    explicit Animal(std::string a_name = "animal") : m_name(std::move(a_name)) {}
    virtual ~Animal() = default;
    virtual std::string Speak() const { return "..."; }
    const std::string& GetName() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    // Hands back a plain reference to an object that may have shared owners;
    // enable_shared_from_this lets such an owner be found again from it.
    Animal& Self() { return *this; }

    std::vector<int> marks;
    EColor color = EColor::Red;

private:
    std::string m_name;
};

class Dog : public Animal {
public:
    using Animal::Animal;
    std::string Speak() const override { return "woof"; }
    // Exists on Dog alone, so a script can reach it only when the object is seen as a Dog and not
    // as an Animal.
    int Fetch(int a_times) const { return a_times * 2; }
};

/// A record inside a record, as a message holds its sub-messages.
struct Address {
    std::string street;
    int number = 0;
};
struct Person {
    std::string name;
    Address home;
    std::vector<Address> past;
    std::vector<std::string> tags;
    // Unlike home, which is held by value, this one may be null and may be shared with other
    // records.
    std::shared_ptr<Address> work;
};

/// An engine object: the scene owns it, the script holds it by handle.
class Node : public Object {
public:
    int hits = 0;
    int Hit() { return ++hits; }
    std::vector<int> path;
};

class Zoo {
public:
    // Any kind other than "dog" gives a plain Animal. The zoo keeps one share and the caller gets
    // another, typed as Animal even for a Dog.
    std::shared_ptr<Animal> Make(const std::string& a_kind, const std::string& a_name) {
        std::shared_ptr<Animal> animal;
        if (a_kind == "dog")
            animal = std::make_shared<Dog>(a_name);
        else
            animal = std::make_shared<Animal>(a_name);
        m_animals.push_back(animal);
        return animal;
    }
    // The pointer does not own the animal, and is null for an empty zoo.
    Animal* First() { return m_animals.empty() ? nullptr : m_animals.front().get(); }
    std::vector<std::shared_ptr<Animal>>& Animals() { return m_animals; }
    /// Sorts by a script comparison: negative when the first goes first.
    void Sort(Callback<int(std::shared_ptr<Animal>, std::shared_ptr<Animal>)> a_compare) {
        // Turns the three-way answer into the "goes before" test the algorithm wants. Animals that
        // compare as 0 keep their order, and the script's comparison must be consistent for the
        // sort to be valid.
        std::stable_sort(m_animals.begin(), m_animals.end(),
                         [&](const auto& a_left, const auto& a_right) { return a_compare(a_left, a_right) < 0; });
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& animal : m_animals)
            names.push_back(animal->GetName());
        return names;
    }

private:
    std::vector<std::shared_ptr<Animal>> m_animals;
};

/// A service that keeps script callbacks, with overloads and every kind of parameter.
class Service {
public:
    void On(Callback<void(int)> a_listener) { m_listeners.push_back(std::move(a_listener)); }
    // Removes all equal callbacks, so a listener added twice is gone after one call; this rests on
    // equality of Callback.
    void Off(const Callback<void(int)>& a_listener) { std::erase(m_listeners, a_listener); }
    int Fire(int a_value) {
        // Walks a copy, so a listener may call On or Off without upsetting the loop. Changes count
        // from the next Fire: if one of three listeners removes itself, this call still returns 3.
        const auto listeners = m_listeners;
        for (const auto& listener : listeners)
            listener(a_value);
        return static_cast<int>(listeners.size());
    }
    int Listeners() const { return static_cast<int>(m_listeners.size()); }

    // The overloads answer with the name of their own parameter types, so the result tells which
    // one a script call reached.
    std::string Pick(int) { return "int"; }
    std::string Pick(long long) { return "long"; }
    std::string Pick(float) { return "float"; }
    std::string Pick(const std::string&) { return "string"; }
    std::string Pick(int, int) { return "int,int"; }

    static int TakeInt(int a_value) { return a_value; }
    static unsigned TakeUInt(unsigned a_value) { return a_value; }
    static double TakeDouble(double a_value) { return a_value; }
    static float TakeFloat(float a_value) { return a_value; }

    static std::optional<int> Find(const std::string& a_key) {
        return a_key == "one" ? std::optional<int>(1) : std::nullopt;
    }
    // The flag is true only when the whole text was used: "12" gives {true, 12}, "12x" gives
    // {false, 12}. Text with no number, or one too large for int, makes stoi throw and gives
    // {false, 0}.
    static std::pair<bool, int> TryParse(const std::string& a_text) {
        try {
            std::size_t used = 0;
            const int value = std::stoi(a_text, &used);
            return {used == a_text.size(), value};
        } catch (const std::exception&) {
            return {false, 0};
        }
    }
    // Works on its own copy of the bytes, so the caller's vector keeps its order.
    static std::vector<std::uint8_t> Reverse(std::vector<std::uint8_t> a_bytes) {
        std::reverse(a_bytes.begin(), a_bytes.end());
        return a_bytes;
    }
    static int Sum(const std::vector<int>& a_values) {
        int total = 0;
        for (const int value : a_values)
            total += value;
        return total;
    }
    static void Fail(const std::string& a_why) { throw std::runtime_error(a_why); }
    static void Call(const Callback<void()>& a_function) { a_function(); }
    static int Apply(const Callback<int(int)>& a_function, int a_value) { return a_function(a_value); }

    std::any held;
    // Shared by all services and domains in the process, so a value set by one test is still there
    // for the next.
    static inline int counter = 0;
    static inline const int limit = 99;

private:
    std::vector<Callback<void(int)>> m_listeners;
};

inline void Bind(ScriptDomain& a_domain) {
    // The script's "_val" is the raw count of thousandths, so 1.5 reads as 1500 there.
    a_domain.Value<Fixed>("Fixed")
        .Constructor<bool, int>()
        .Constructor<int>()
        .Field("_val", &Fixed::raw)
        .StaticField("half", &Fixed::half)
        .Static("Sin", &Fixed::Sin)
        .Method("ToFloat", &Fixed::ToFloat)
        .Arithmetic<int>()
        .Negate()
        .Comparisons<int>()
        .Equality()
        .ToString(&Fixed::ToString);
    a_domain.Value<Vec2>("Vec2").Constructor<>().Field("x", &Vec2::x).Field("y", &Vec2::y).Arithmetic<Fixed>();
    a_domain.Enum<EColor>("EColor").Value("Red", EColor::Red).Value("Green", EColor::Green).Value("Blue", EColor::Blue);

    // Speak is bound once, through Animal; a call through that member pointer is virtual, so a Dog
    // still answers "woof".
    a_domain.Class<Animal>("Animal")
        .Constructor<std::string>()
        .Method("Speak", &Animal::Speak)
        .Method("Self", &Animal::Self)
        .Property("name", &Animal::GetName, &Animal::SetName)
        .Field("marks", &Animal::marks)
        .Field("color", &Animal::color);
    // Naming Animal as the base means just the constructor and Fetch need binding here.
    a_domain.Class<Dog, Animal>("Dog").Constructor<std::string>().Method("Fetch", &Dog::Fetch);

    a_domain.Class<Address>("Pb.Address")
        .Constructor<>()
        .Field("street", &Address::street)
        .Field("number", &Address::number);
    a_domain.Class<Person>("Pb.Person")
        .Constructor<>()
        .Field("name", &Person::name)
        .Field("home", &Person::home)
        .Field("past", &Person::past)
        .Field("tags", &Person::tags)
        .Field("work", &Person::work);

    // No constructor is bound, in keeping with a scene that owns its nodes.
    a_domain.Class<Node>("Node")
        .Method("Hit", &Node::Hit)
        .Property("name", &Node::GetName, &Node::SetName)
        .Field("hits", &Node::hits)
        .Field("path", &Node::path);

    a_domain.Class<Zoo>("Zoo")
        .Constructor<>()
        .Method("Make", &Zoo::Make)
        .Method("First", &Zoo::First)
        .Method("Sort", &Zoo::Sort)
        .Method("Names", &Zoo::Names)
        .Property("animals", &Zoo::Animals);

    // Pick is overloaded, so each cast names the one whose address is meant; without it the code
    // would not compile. Near the end, twiceCounter is worked out from counter on reading (4 gives
    // 8), and sink has no getter: writing 5 to it leaves an int of 50 in held.
    a_domain.Class<Service>("Service")
        .Constructor<>()
        .Method("On", &Service::On)
        .Method("Off", &Service::Off)
        .Method("Fire", &Service::Fire)
        .Property("listeners", &Service::Listeners)
        .Method("Pick", static_cast<std::string (Service::*)(int)>(&Service::Pick))
        .Method("Pick", static_cast<std::string (Service::*)(long long)>(&Service::Pick))
        .Method("Pick", static_cast<std::string (Service::*)(float)>(&Service::Pick))
        .Method("Pick", static_cast<std::string (Service::*)(const std::string&)>(&Service::Pick))
        .Method("Pick", static_cast<std::string (Service::*)(int, int)>(&Service::Pick))
        .Static("TakeInt", &Service::TakeInt)
        .Static("TakeUInt", &Service::TakeUInt)
        .Static("TakeDouble", &Service::TakeDouble)
        .Static("TakeFloat", &Service::TakeFloat)
        .Static("Find", &Service::Find)
        .Static("TryParse", &Service::TryParse)
        .Static("Reverse", &Service::Reverse)
        .Static("Sum", &Service::Sum)
        .Static("Fail", &Service::Fail)
        .Static("Call", &Service::Call)
        .Static("Apply", &Service::Apply)
        .Field("held", &Service::held)
        .StaticField("counter", &Service::counter)
        .StaticField("limit", &Service::limit)
        .StaticProperty("twiceCounter", [] { return Service::counter * 2; })
        .Property("sink", nullptr, [](Service& a_service, int a_value) { a_service.held = a_value * 10; });
}

}  // namespace korvane::fixture
