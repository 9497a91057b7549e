/*
 * Drives a chain of SnakeBody segments by hand, without a head or a controller. Chain() builds and
 * links the segments, and the tests then call the first one, which passes the call on to those
 * behind it. ChangeDirection() belongs to a cell boundary and comes before the PosUpdate() calls
 * that glide the pictures through that cell, while UpdateAxisPos() moves the logical cells
 * separately. Cells are 128 units apart, so ten steps of 12.8 cross one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/snake/SnakeBody.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "support/TestWorld.h"

namespace {

class SnakeBodyTest : public testing_support::TestWorld {
  protected:
    // A chain of segments on `cells` with `dirs`, first to last, each with its square and joint pictures.
    std::vector<SnakeBody*> Chain(const std::vector<AxisPos>& cells, const std::vector<AxisDir>& dirs) {
        std::vector<SnakeBody*> chain;
        for (size_t i = 0; i < cells.size(); ++i) {
            engine::GameObject* go = scene().Create("Body");
            auto* b = go->AddComponent<SnakeBody>();
            // The joint and the square are children of the segment's own object, so they move
            // along when the segment moves.
            b->imgBetween =
                engine::Ref<engine::Image>(scene().Create("Between", go)->AddComponent<engine::Image>());
            b->img = engine::Ref<engine::Image>(scene().Create("Img", go)->AddComponent<engine::Image>());
            b->SetPosAndRot(cells[i], cells[i].GetPos(), 0.0f);
            b->dir = dirs[i];
            // next(b) sets the link and next() reads it. Each new segment is hung behind the last
            // one, so chain[0] reaches them all.
            if (!chain.empty()) chain.back()->next(b);
            chain.push_back(b);
        }
        return chain;
    }
    // Reads the vector and not the links, so the directions come in the order in which the
    // segments were built.
    static std::vector<AxisDir> Dirs(const std::vector<SnakeBody*>& chain) {
        std::vector<AxisDir> out;
        for (SnakeBody* b : chain)
            out.push_back(b->dir);
        return out;
    }
};

}  // namespace

TEST_F(SnakeBodyTest, AtEachBoundaryTheDirectionsShiftOnePlaceDownTheChain) {
    using D = AxisDir;
    struct Case {
        std::vector<D> before;
        D headFinished;
        std::vector<D> after;
    };
    // In the first case EAST enters at the front, both NORTHs move back one place and the last
    // WEST drops out. In the third a segment still without a direction gets one from its
    // predecessor. The last case is no plain shift: NONE at the front stops the whole chain.
    const Case cases[] = {
        {{D::NORTH, D::NORTH, D::WEST}, D::EAST, {D::EAST, D::NORTH, D::NORTH}},
        {{D::NONE, D::NONE, D::NONE}, D::SOUTH, {D::SOUTH, D::NONE, D::NONE}},
        {{D::WEST, D::NONE}, D::WEST, {D::WEST, D::WEST}},
        {{D::EAST, D::NORTH, D::WEST}, D::NONE, {D::NONE, D::NONE, D::NONE}},
    };
    for (const Case& c : cases) {
        engine::ResetAll();
        std::vector<AxisPos> cells;
        // Neighbouring cells along row 5, so that no two segments share a place to snap to.
        for (size_t i = 0; i < c.before.size(); ++i)
            cells.push_back({static_cast<int>(i), 5});
        std::vector<SnakeBody*> chain = Chain(cells, c.before);
        // Out of place pictures are snapped back onto their cells.
        chain[0]->gameObject().localPosition({7, 9, 0});
        chain[0]->ChangeDirection(c.headFinished);
        EXPECT_EQ(Dirs(chain), c.after);
        EXPECT_EQ(chain[0]->gameObject().localPosition(), cells[0].GetPos());
        // The first segment takes its next rotation from the direction passed in, not from the one
        // it held before.
        EXPECT_EQ(chain[0]->nextRotate, AxisPos::GetRotate(c.headFinished));
    }
}

TEST_F(SnakeBodyTest, EachSegmentStepsAlongItsOwnDirectionAndTheFirstAnswersForTheChain) {
    using D = AxisDir;
    // A chain with two bends. East adds one to x and north adds one to y, so every segment's
    // direction leads to the cell of the one ahead; the last goes west from (3, 1) to (2, 1).
    const std::vector<AxisPos> cells = {{3, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}};
    std::vector<SnakeBody*> chain = Chain(cells, {D::EAST, D::EAST, D::NORTH, D::NORTH, D::WEST});
    // One call on the first segment moves them all, and each keeps the cell it left in preAxisPos.
    chain[0]->UpdateAxisPos();
    const std::vector<AxisPos> moved = {{4, 3}, {3, 3}, {2, 3}, {2, 2}, {2, 1}};
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i]->curAxisPos, moved[i]) << i;
        EXPECT_EQ(chain[i]->preAxisPos, cells[i]) << i;
    }
    for (AxisPos p : moved)
        EXPECT_TRUE(chain[0]->IsAxisPos(p)) << p.GetKey();
    EXPECT_FALSE(chain[0]->IsAxisPos({3, 1})) << "the cell the tail left";
    // The search runs from the segment it is called on toward the tail. Started at the fourth it
    // covers (2, 2) and (2, 1) only, which lets a caller leave out the segments next to the head.
    EXPECT_TRUE(chain[3]->IsAxisPos({2, 1})) << "from the fourth segment on";
    EXPECT_FALSE(chain[3]->IsAxisPos({2, 3})) << "the third is not behind the fourth";
}

TEST_F(SnakeBodyTest, DeletingASegmentDeletesItAndEverySegmentBehindIt) {
    using D = AxisDir;
    std::vector<SnakeBody*> chain =
        Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {D::WEST, D::WEST, D::WEST, D::WEST, D::WEST});
    // Called on the third of five: the two ahead stay active, and the third, fourth and fifth are
    // hidden, renamed and unlinked.
    chain[2]->DeleteBody();
    for (size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i]->gameObject().activeSelf(), i < 2) << i;
        EXPECT_EQ(chain[i]->gameObject().name(), i < 2 ? "Body" : "BodyPool") << i;
        if (i >= 2) {
            EXPECT_EQ(chain[i]->next(), nullptr) << i;
        }
    }
    // The link from the second segment still points at a deleted one, so a caller that cuts the
    // chain must clear it, or a walk would run into a pooled segment.
    EXPECT_EQ(chain[1]->next(), chain[2]) << "the segment ahead is the caller's to unlink";
}

TEST_F(SnakeBodyTest, TheJointCrossesFromBoundaryToBoundaryInTwoHalves) {
    using D = AxisDir;
    std::vector<SnakeBody*> chain = Chain({{0, 0}}, {D::EAST});
    SnakeBody* b = chain[0];
    const float speed = 12.8f;
    // With 10 frames a cell, frames 0 to 5 are the first half and 6 to 10 the second.
    std::vector<bool> firstHalf;
    for (int frame = 0; frame <= 10; ++frame) {
        // The picture ahead jumps 200 units a frame, far more than a real glide, so that a target
        // taken on the wrong frame cannot pass by chance.
        engine::Vec3 ahead{128.0f + 200.0f * frame, 0, 0};
        b->PosUpdate(speed, ahead, frame, 10);
        firstHalf.push_back(b->isInFirst);
        if (frame == 0) {
            EXPECT_EQ(b->targetPos, ahead);
        }
        if (frame == 6) {
            // On frame 6 the picture ahead is at 1328, yet the second half must start from 128,
            // its place on frame 0. The segment therefore has to remember that place through the
            // whole first half.
            EXPECT_EQ(b->startPos, (engine::Vec3{128.0f, 0, 0}))
                << "from where the picture ahead was at the start";
            EXPECT_EQ(b->targetPos, ahead);
        }
    }
    EXPECT_EQ(firstHalf,
              (std::vector<bool>{true, true, true, true, true, true, false, false, false, false, false}));
    // Frames 0 to 10 are eleven calls, so the square has moved 140.8, one step more than a cell.
    // The snap at the next boundary takes the extra step back.
    EXPECT_NEAR(b->gameObject().localPosition().x, 11 * speed, 1e-3f) << "the square moves every frame";

    // A new segment without a direction stays where it is and centres its joint.
    std::vector<SnakeBody*> still = Chain({{5, 5}}, {D::NONE});
    still[0]->PosUpdate(speed, {640 + 100, 640, 0}, 3, 10);
    EXPECT_EQ(still[0]->gameObject().localPosition(), AxisPos(5, 5).GetPos());
    // The joint lies halfway between the segment's own square at 640 and the picture ahead at 740,
    // which is 690.
    EXPECT_EQ(still[0]->imgBetween->gameObject().position(), (engine::Vec3{640 + 50, 640, 0}));
}

TEST_F(SnakeBodyTest, AChainGlidesTheSameWhereverItsSquaresHang) {
    // The squares hang directly under their segments, as the body is built, or one level deeper, which the
    // glide reads the long way round; over two cells and a turn both chains must show the same at every
    // frame.
    using D = AxisDir;
    const std::vector<AxisPos> cells = {{3, 0}, {2, 0}, {1, 0}, {1, 1}};
    const std::vector<D> dirs = {D::EAST, D::EAST, D::EAST, D::SOUTH};
    std::vector<SnakeBody*> direct = Chain(cells, dirs);
    std::vector<SnakeBody*> deep = Chain(cells, dirs);
    const engine::Vec3 offset{3, -2, 0};  // off the segment's centre, so that a square and its segment differ
    for (SnakeBody* b : direct)
        b->img->gameObject().localPosition(offset);
    for (SnakeBody* b : deep) {
        // The holder adds a level between segment and square. The square gets the same local
        // offset as in the other chain, so both should stand in the same place.
        engine::GameObject* holder = scene().Create("Holder", &b->gameObject());
        b->img->gameObject().SetParent(holder, false);
        b->img->gameObject().localPosition(offset);
    }
    const float speed = 12.8f;
    // The first shift pushes the tail's SOUTH out and leaves EAST throughout; the second gives
    // NORTH, EAST, EAST, EAST, so the bend then lies between the first two segments.
    const D turns[] = {D::EAST, D::NORTH};
    for (int cell = 0; cell < 2; ++cell) {
        // Both chains get the boundary call before any frame of the cell, since it sets the
        // directions and snaps the pictures that the frames start from.
        for (std::vector<SnakeBody*>* chain : {&direct, &deep})
            (*chain)[0]->ChangeDirection(turns[cell]);
        for (int frame = 0; frame <= 10; ++frame) {
            const engine::Vec3 ahead{600.0f + 13.0f * frame, 40.0f * cell, 0};
            direct[0]->PosUpdate(speed, ahead, frame, 10);
            deep[0]->PosUpdate(speed, ahead, frame, 10);
            for (size_t i = 0; i < direct.size(); ++i) {
                const SnakeBody& a = *direct[i];
                const SnakeBody& b = *deep[i];
                SCOPED_TRACE("cell " + std::to_string(cell) + " frame " + std::to_string(frame) +
                             " segment " + std::to_string(i));
                EXPECT_EQ(a.startPos, b.startPos);
                EXPECT_EQ(a.targetPos, b.targetPos);
                EXPECT_EQ(a.isInFirst, b.isInFirst);
                EXPECT_EQ(a.gameObject().localPosition(), b.gameObject().localPosition());
                EXPECT_EQ(a.imgBetween->gameObject().localPosition(),
                          b.imgBetween->gameObject().localPosition());
                // On the first frame of each half the joint heads for the square ahead, where it is now.
                if (i > 0 && (frame == 0 || frame == 6)) {
                    EXPECT_EQ(a.targetPos, direct[i - 1]->img->gameObject().position());
                }
            }
        }
        // Each square moved eleven steps along its own direction from the cell it was snapped onto.
        for (SnakeBody* b : direct) {
            const AxisPos step = StepOf(b->dir);
            // UpdateAxisPos() is not called here, so curAxisPos stays the same and both rounds are
            // measured from the same cells.
            const engine::Vec3 from = b->curAxisPos.GetPos();
            EXPECT_NEAR(b->gameObject().localPosition().x, from.x + 11 * speed * step.xPos, 1e-3f);
            EXPECT_NEAR(b->gameObject().localPosition().y, from.y + 11 * speed * step.yPos, 1e-3f);
        }
    }
}
