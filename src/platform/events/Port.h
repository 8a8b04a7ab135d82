#pragma once
// Ports: where a lower layer asks something of a higher one.
//
//   // beside the asker, the question and its neutral answer:
//   class LevelScore { public: virtual ~LevelScore() = default; virtual int LevelScores() const { return 0; } };
//   // the asker:
//   int score = Port<LevelScore>::Get().LevelScores();
//   // the composition root, for as long as the answer lives:
//   Port<LevelScore>::Registration scoreAnswer{scoreManager};   // or, later: scoreAnswer.Begin(scoreManager);
//
// The interface's own virtual bodies are the neutral answer, used while nothing is registered,
// so an asker never checks for null and a test that registers nothing gets the neutral answer.
// Registrations are RAII tokens: the newest live one answers, and when it ends the one before it
// answers again, in whatever order they end. Nothing is left to reset between tests.
#include <type_traits>

namespace quorb::platform {

template <typename Interface>
class Port {
  static_assert(std::has_virtual_destructor_v<Interface>, "a port's interface needs a virtual destructor");
  static_assert(std::is_default_constructible_v<Interface>,
                "a port's interface is its own neutral answer, so it must be constructible");

 public:
  static Interface& Get() { return newest ? *newest->answer : Neutral(); }
  static bool IsAnswered() { return newest != nullptr; }

  class [[nodiscard]] Registration {
   public:
    Registration() = default;
    explicit Registration(Interface& answer) : answer(&answer) { Link(); }
    // A moved registration keeps its place among the others.
    Registration(Registration&& o) noexcept { TakePlace(o); }
    Registration& operator=(Registration&& o) noexcept {
      if (this != &o) {
        End();
        TakePlace(o);
      }
      return *this;
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { End(); }

    // Answers with `answer` from now on, in place: what answered through this token before
    // ends first.
    void Begin(Interface& answer) {
      End();
      this->answer = &answer;
      Link();
    }
    void End() {
      if (!answer) return;
      Unlink();
      answer = nullptr;
    }
    bool IsActive() const { return answer != nullptr; }

   private:
    friend class Port;
    // A doubly linked list through the live registrations, newest at the head.
    void Link() {
      older = newest;
      if (newest) newest->newer = this;
      newest = this;
    }
    void TakePlace(Registration& o) {
      answer = o.answer;
      older = o.older;
      newer = o.newer;
      if (!answer) return;
      if (newer) newer->older = this;
      else newest = this;
      if (older) older->newer = this;
      o.answer = nullptr;
      o.older = o.newer = nullptr;
    }
    void Unlink() {
      if (newer) newer->older = older;
      else newest = older;
      if (older) older->newer = newer;
      newer = older = nullptr;
    }

    Interface* answer = nullptr;
    Registration* older = nullptr;
    Registration* newer = nullptr;
  };

 private:
  static Interface& Neutral() {
    static Interface neutral;
    return neutral;
  }
  static inline Registration* newest = nullptr;
};

}  // namespace quorb::platform
