#pragma once

#include "framework/ui/widgets/progress_controller.h"
#include "metagame/samples/monetization_base_screen.h"

namespace knockabout {

/// A stepped bar whose count is kept in the preferences.
class ExampleProgressController final : public ProgressBarController {
public:
    int CurrentProgress() const override;
    void SetCurrentProgress(int steps) override;
};

/// Steps a bar on, or back to its start.
class ExampleProgressScreen final : public MonetizationBaseScreen {
public:
    static constexpr char ExampleProgressCounterKey[] = "example_progress_controller";

    static void Describe(Fields<ExampleProgressScreen>& fields);

    void Create() override;
    void Show() override;

private:
    void Increase();

    Ref<ProgressController> _progressController;
    Ref<Button> _increaseCounter;
    Ref<Button> _resetCounter;
};

}  // namespace knockabout
