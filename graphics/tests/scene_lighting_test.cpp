// Which light each object is drawn with, and what reaches its effect's
// bindings, under the single-light and three-light rules.
#include "gl_fixture.h"
#include "scene_fixture.h"
#include "scene_state.h"

#include <cstring>
#include <string>

namespace {

// Gives the light six colours: the given diffuse one second, the same fixed colour first and
// third, and the last three zeroed. It returns GrAddLight's result, the index the tests pass to
// GrGetLight. Range defaults to 20, the value the position test later reads back from binding 8.
int AddLight(float x, float y, float z, GrLightColor diffuse, float range = 20)
{
    const float position[3] = {x, y, z};
    const GrLightColor colours[6] = {{255, 0, 0, 0}, diffuse, {255, 0, 0, 0}, {}, {}, {}};
    return GrAddLight(position, range, colours, 1);
}

// Follows the object's mesh index into the scene's mesh list, then to that mesh's shader's effect.
// Its bindings hold what the last rendered frame set, so tests read them after RenderAndRead.
const GrEffect& EffectOf(const GrObject* object) { return *Scene().meshes[object->mesh]->shader->m_pEffect; }

// An effect whose fifteen bindings take the three-light rule's values.
const char* kThreeLightEffect = "parameter vec3 P1\nparameter vec3 P2\nparameter vec3 P3\n"
                                "parameter vec4 A1\nparameter vec4 B1\nparameter vec4 C1\n"
                                "parameter vec4 A2\nparameter vec4 B2\nparameter vec4 C2\n"
                                "parameter vec4 A3\nparameter vec4 B3\nparameter vec4 C3\n"
                                "parameter float R1\nparameter float R2\nparameter float R3\n"
                                "glsl V\nlayout(location = 0) in vec3 Position;\nuniform mat4 World;\nuniform mat4 View;\n"
                                "uniform mat4 Projection;\nvoid main() { gl_Position = GrClipToGl(vec4(Position, 1.0) * "
                                "World * View * Projection); }\nendglsl\n"
                                "glsl F\nout vec4 FragColor;\nvoid main() { FragColor = vec4(1.0); }\nendglsl\n"
                                "technique T\npass\nvertex V\nfragment F\nendpass\nendtechnique\n";

// Fifteen vec4 bindings B0..B14 (both rules fit them, as in the shipped
// effects), drawing in red the rule's share of 3: read from the
// GR_LIGHT_RULE macro (a program per rule) or from the uniform.
std::string RuleColourEffect(const char* declaration)
{
    // The declaration is spliced into the fragment shader, so LightRule is either a constant fixed
    // when the program is built or a uniform set per draw. Red is LightRule / 3: rule 0 gives 0,
    // rule 1 gives 255 / 3 = 85, and rule 3 gives 255.
    std::string parameters;
    for (int b = 0; b < 15; ++b)
        parameters += "parameter vec4 B" + std::to_string(b) + "\n";
    return parameters +
           "glsl V\nlayout(location = 0) in vec3 Position;\nuniform mat4 World;\nuniform mat4 View;\n"
           "uniform mat4 Projection;\nvoid main() { gl_Position = GrClipToGl(vec4(Position, 1.0) * "
           "World * View * Projection); }\nendglsl\n"
           "glsl F\n" + declaration + "\nout vec4 FragColor;\n"
           "void main() { FragColor = vec4(float(LightRule) / 3.0, 0.0, 0.0, 1.0); }\nendglsl\n"
           "technique T\npass\nvertex V\nfragment F\nendpass\nendtechnique\n";
}

} // namespace

// Each test starts from an empty scene with one camera at z = -5 looking at the origin. Lights at
// negative z therefore sit between the eye and squares centred on the origin, which the distance
// comments below assume.
class SceneLightingTest : public GlFixture {
protected:
    void SetUp() override
    {
        GlFixture::SetUp();
        GrResetScene(); // lights outlive GrShutdown
        GrClearCameras();
        GrSetCurrentCamera(GrAddCamera(0, 0, -5, 0, 0, 0, 0, 1, 0));
    }

    SceneFolder m_Folder;
};

TEST_F(SceneLightingTest, NearestLightUnlessTheObjectHasOneAssigned)
{
    GrObject* square = FacingSquare(1);
    GrSetGroupShader("data\\shaders\\lighting.fx", "TPerPixelLighting", 1);
    // The red light at z = -2 is nearer the square than the green one at -4, so it is the one
    // drawn with until a light is assigned.
    AddLight(0, 0, -2, {255, 255, 0, 0});
    const int far = AddLight(0, 0, -4, {255, 0, 255, 0});

    RenderAndRead();
    const Rgba nearest = Pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(nearest.r, 150);
    EXPECT_EQ(nearest.g, 0);

    // Assigning the far light to the first slot overrides the nearest-light choice; binding 0 then
    // carries that light's position, z = -4.
    square->lights[0] = GrGetLight(far);
    RenderAndRead();
    const Rgba assigned = Pixel(kWidth / 2, kHeight / 2);
    EXPECT_EQ(assigned.r, 0);
    EXPECT_GT(assigned.g, 100) << "an assigned light wins over nearer ones";
    EXPECT_FLOAT_EQ(EffectOf(square).bindings[0].value[2], -4);
}

TEST_F(SceneLightingTest, WithoutLightsNothingIsBound)
{
    // With no light added, every binding is left with no floats, yet drawing goes on.
    GrObject* square = FacingSquare(1);
    RenderAndRead();
    for (const GrParamBinding& binding : EffectOf(square).bindings)
        EXPECT_EQ(binding.floatCount, 0);
    EXPECT_LT(CountPixels(Rgba{0, 0, 255, 255}), kWidth * kHeight) << "the square is still drawn";
}

TEST_F(SceneLightingTest, PositionsReachBindingsNineAndTenOutsideGroupZeroOfTheRace)
{
    GrObject* square = FacingSquare(1);
    AddLight(0, 0, -3, {255, 255, 255, 255});
    // The second position becomes the current one: binding 9 is expected to hold (4, 5, 6) and
    // binding 10 the earlier (1, 2, 3).
    GrSetPosition(1, 2, 3, square);
    GrSetPosition(4, 5, 6, square);
    GrSetPositionParams(true, square);
    // Under RenderAndRead(1), which the message calls the race view, this group 1 square receives
    // no position values; under argument 0 they are filled, and binding 8 carries the light's
    // default range of 20.
    RenderAndRead(1);
    EXPECT_EQ(EffectOf(square).bindings[9].floatCount, 0) << "race view: group 1 gets no positions";
    RenderAndRead(0);
    const GrEffect& effect = EffectOf(square);
    EXPECT_FLOAT_EQ(effect.bindings[9].value[0], 4);
    EXPECT_FLOAT_EQ(effect.bindings[10].value[2], 3);
    EXPECT_FLOAT_EQ(effect.bindings[8].value[0], 20) << "range";
}

TEST_F(SceneLightingTest, ThreeLightRuleBindsTheAssignedLightsInGroupZero)
{
    SceneFolder::WriteFile("three.fx", kThreeLightEffect);
    // The .ann file names the parameters in binding order: P1..P3 are bindings 0-2, A1..C3 are
    // bindings 3-11, and R1..R3 are bindings 12-14.
    SceneFolder::WriteFile("three.ann", "P1 P2 P3 A1 B1 C1 A2 B2 C2 A3 B3 C3 R1 R2 R3\n");
    GrObject* square = FacingSquare(0);
    GrSetGroupShader("three.fx", "T", 0);
    // Squared distances 9, 4, 1 from the square's centre.
    AddLight(0, 0, -3, {255, 10, 0, 0}, 11);
    AddLight(0, 0, -2, {255, 20, 0, 0}, 12);
    AddLight(0, 0, -1, {255, 30, 0, 0}, 13);
    // The expected assignment puts the nearest light, 2, in the first slot and light 0, the first
    // added, in the other two.
    GrAssignLights(0);
    ASSERT_EQ(square->lights[0], GrGetLight(2));
    EXPECT_EQ(square->lights[1], GrGetLight(0)) << "each nearer light only replaces the first slot";
    EXPECT_EQ(square->lights[2], GrGetLight(0));

    RenderAndRead(1);
    const GrEffect& effect = EffectOf(square);
    ASSERT_EQ(effect.bindings.size(), 15u);
    // Binding 0 (P1) holds the first slot's light at z = -1, and binding 1 (P2) holds light 0 at z
    // = -3. B1 and B2 (bindings 4 and 7) get the diffuse colours divided by 255, here 30 and 10;
    // R1 and R3 get the ranges 13 and 11.
    EXPECT_FLOAT_EQ(effect.bindings[0].value[2], -1);
    EXPECT_FLOAT_EQ(effect.bindings[1].value[2], -3);
    EXPECT_NEAR(effect.bindings[4].value[0], 30 / 255.0f, 1e-6) << "colour 2 of light 1";
    EXPECT_NEAR(effect.bindings[7].value[0], 10 / 255.0f, 1e-6) << "colour 2 of light 2";
    EXPECT_FLOAT_EQ(effect.bindings[12].value[0], 13);
    EXPECT_FLOAT_EQ(effect.bindings[14].value[0], 11);
    EXPECT_EQ(CountPixels(Rgba{255, 255, 255, 255}) > 0, true) << "and the object is drawn";
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(SceneLightingTest, ShippedLightingMixesThreeLightsInTheRaceAndOneOtherwise)
{
    GrObject* square = FacingSquare(0);
    GrSetGroupShader("data\\shaders\\lighting.fx", "TPerPixelLighting", 0);
    // Squared distances 9, 1, 4: the selection gives slots 1, 2, 0.
    AddLight(0, 0, -3, {255, 200, 0, 0});
    AddLight(0, 0, -1, {255, 0, 200, 0});
    AddLight(0, 0, -2, {255, 0, 0, 200});
    GrAssignLights(0);
    ASSERT_EQ(square->lights[0], GrGetLight(1));
    ASSERT_EQ(square->lights[1], GrGetLight(2));
    ASSERT_EQ(square->lights[2], GrGetLight(0));

    // Argument 0 draws with only the first slot's light, the green one at z = -1. Argument 1 mixes
    // all three: the red, green and blue lights.
    RenderAndRead(0);
    const Rgba one = Pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(one.g, 100) << one;
    EXPECT_EQ(one.r, 0) << one << ": outside the race only the first assigned light";
    EXPECT_EQ(one.b, 0) << one;

    RenderAndRead(1);
    const Rgba three = Pixel(kWidth / 2, kHeight / 2);
    EXPECT_GT(three.r, 50) << three;
    EXPECT_GT(three.g, 100) << three;
    EXPECT_GT(three.b, 50) << three;
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(SceneLightingTest, AValueLongerThanItsParameterIsReportedOnce)
{
    // Keeps kThreeLightEffect's shaders and technique from "glsl V" on, but replaces its fifteen
    // parameters with one float, which the .ann file then names for nine bindings.
    SceneFolder::WriteFile("narrow.fx", std::string("parameter float Narrow\n") + (strstr(kThreeLightEffect, "glsl V")));
    SceneFolder::WriteFile("narrow.ann", "Narrow Narrow Narrow Narrow Narrow Narrow Narrow Narrow Narrow\n");
    ClearShownMessages();
    FacingSquare(1);
    GrSetGroupShader("narrow.fx", "T", 1);
    AddLight(0, 0, -2, {255, 255, 255, 255});
    RenderAndRead();
    // The second frame must add no messages, since each refusal is shown only once.
    RenderAndRead();
    // Binding 0 gets the light position (3 floats), 1-6 colours (4 floats):
    // seven refusals, each shown once; 7 and 8 (one float each) fit.
    EXPECT_EQ(ShownMessages().size(), 7u);
    EXPECT_EQ(ShownMessages().front().text, "Cannot set float array annotation.");
    ClearShownMessages();
}

TEST_F(SceneLightingTest, EachDrawSeesTheLightRuleItWasBoundWith)
{
    const char* declarations[] = {"const int LightRule = GR_LIGHT_RULE;", "uniform int LightRule;"};
    for (const char* declaration : declarations) {
        SCOPED_TRACE(declaration);
        // Each declaration gets a fresh scene, so the effect is built anew and no lights are left
        // from the last round.
        GrResetScene();
        SceneFolder::WriteFile("rule.fx", RuleColourEffect(declaration));
        SceneFolder::WriteFile("rule.ann", "B0 B1 B2 B3 B4 B5 B6 B7 B8 B9 B10 B11 B12 B13 B14\n");
        FacingSquare(0);
        GrSetGroupShader("rule.fx", "T", 0);
        // Before any light is added LightRule is 0, so red is 0.
        RenderAndRead(1);
        EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2).r, 0) << "no light";
        for (float z : {-3.0f, -2.0f, -1.0f})
            AddLight(0, 0, z, {255, 255, 255, 255});
        GrAssignLights(0);
        // Group 0 under argument 0 takes the single-light rule, 1 of 3 in red, giving 85; argument
        // 1 takes the three-light rule, giving 255.
        RenderAndRead(0);
        EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2).r, 85) << "single-light rule outside the race";
        RenderAndRead(1);
        EXPECT_EQ(Pixel(kWidth / 2, kHeight / 2).r, 255) << "three-light rule in group 0 of the race";
        EXPECT_TRUE(ShownMessages().empty());
    }
}
