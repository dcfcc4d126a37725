/*
 * Runs the visible side of a match: m_Board says what lies in each cell, and m_Actors holds the
 * piece shown there under the same index. While input is read, OnUpdate counts the time down and
 * lets the ChainReader follow a local mover. While a round is handled, it works through
 * m_RoundTasks one after another and reports the end to the match. Generate must run once after
 * construction and before the first update, as it makes the cursor, the damage points and the
 * pieces.
 */
#include "Games/PVP/SquareRoad/Board/GameWorld.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Log.h"
#include "Engine/Drawing/ParticleSystem.h"
#include "Engine/Physics/Physics.h"
#include "Games/PVP/SquareRoad/AssetFetch.h"
#include "Games/PVP/SquareRoad/Match/GameMode.h"
#include "Games/PVP/SquareRoad/Round/ChainTasks.h"
#include "Games/PVP/SquareRoad/Round/RoundTask_Attack.h"
#include "Games/PVP/SquareRoad/Round/RoundTask_DropActor.h"

using namespace Engine;

namespace BrenkoGameSDK::Games::SquareRoad {

// Members use earlier ones, so their order in the class matters: the colour callback reads
// m_ActionColorCount, the layout and m_Actors need the board's shape, and m_SelectedLine needs
// m_Root. The tasks stand in the order of RoundState, whose value is the index into them. Dropping
// comes twice, after the chain is destroyed and after the attack, each time with an object of its
// own.
GameWorld::GameWorld(GameMode& match)
    : m_PlayerFaction(match.GetMatchSetting().PlayerFaction),
      m_ActionColorCount(match.GetMatchSetting().ActionColorCount),
      m_Board(match.GetMatchSetting(), [this, &match] { return RandomActorColor(match.GetRandom()); }),
      m_Layout(m_Board.Shape(), AssetFetch::Instance()->Config, m_PlayerFaction),
      m_Actors(m_Board.Shape().CellCount()),
      m_MainCamera(match.GetMainCamera()),
      m_Root(Instantiate(AssetFetch::Instance()->GridPrefab)),
      m_SelectedLine(m_Root),
      m_ChainReader(match, *this),
      m_RoundSecond(match.GetMatchSetting().RoundSecond),
      m_RoundRemainSecond(m_RoundSecond),
      m_RoundTasks{std::make_unique<RoundTask_FocusSelected>(), std::make_unique<RoundTask_DestroySelected>(),
                   std::make_unique<RoundTask_DropActor>(), std::make_unique<RoundTask_Attack>(),
                   std::make_unique<RoundTask_DropActor>()}
{}

void GameWorld::Generate(GameMode& match)
{
    m_Cursor = Instantiate(AssetFetch::Instance()->CursorPrefab, *m_Root);
    m_Cursor->SetActive(match.GetMatchSetting().IsDebug);

    m_HomeUserDamagePoint = m_Root->Child("HomeUserDamagePoint");
    m_AwayUserDamagePoint = m_Root->Child("AwayUserDamagePoint");
    // The player's own half is always the near one, so for Away the two points change places to
    // stay with their sides.
    if (m_PlayerFaction == Faction::Away) {
        const Vec3 near = m_HomeUserDamagePoint->Position();
        m_HomeUserDamagePoint->SetPosition(m_AwayUserDamagePoint->Position());
        m_AwayUserDamagePoint->SetPosition(near);
    }

    for (int index = 0; index < m_Board.Shape().CellCount(); ++index)
        CreateActor(index, m_Board.Shape().Y(index));
}

// The pieces, the line and the effects go with the root.
void GameWorld::Destroy()
{
    // The tasks end while the scene objects below the root are still there.
    for (const auto& task : m_RoundTasks)
        task->Destroy();
    if (m_Root)
        Engine::Destroy(m_Root);
}

void GameWorld::OnUpdate(GameMode& match, float deltaTime)
{
    if (match.GetGameState() == GameState::ReadRoundInput)
        UpdateInput(match, deltaTime);
    else if (match.GetGameState() == GameState::HandleRound)
        UpdateRound(match, deltaTime);
    // Effects run down in every state, so one started in a round may outlast it.
    std::erase_if(m_DelayDestroys, [&](DelayDestroy& effect) { return !effect.OnUpdate(deltaTime); });
}

// A round

void GameWorld::BeginReadRoundInput(GameMode& match)
{
    ResetRoundRemainSecond();
    m_ChainReader.Reset();

    const bool ownTurn = match.GetCurrentFaction() == m_PlayerFaction;
    PlaySound(ownTurn ? AudioPath::SOUND_BUTTON_ROUND_OWN : AudioPath::SOUND_BUTTON_ROUND_OTHER,
              AudioMgr::PlayType::OnShot);
    m_Root->Child("Gridbg1").SetActive(!ownTurn);
    m_Root->Child("Gridbg2").SetActive(ownTurn);
}

void GameWorld::UpdateInput(GameMode& match, float deltaTime)
{
    m_RoundRemainSecond -= deltaTime;
    // The clock runs on every device, but only the mover's own reads and sends a chain. Elsewhere
    // nothing happens at zero, and the state lasts until the match changes it.
    if (match.GetCurrentUser().IsLocalUser())
        m_ChainReader.OnUpdate(m_RoundRemainSecond <= 0);
}

void GameWorld::BeginHandleRound(GameMode& match, Chain chain)
{
    m_ChainReader.Reset(); // the relay's chain holds, even against one that is still being drawn here
    m_SelectedActors = std::move(chain);
    // The local mover has just drawn the chain and needs no showing of it, so the round starts one
    // step later there.
    m_RoundState = match.GetCurrentUser().IsLocalUser() ? RoundState::DestroySelected : RoundState::FocusSelected;
}

void GameWorld::UpdateRound(GameMode& match, float deltaTime)
{
    const auto step = static_cast<size_t>(m_RoundState);
    BaseRoundTask& task = *m_RoundTasks.at(step);
    // A task is set up in the first frame of its step and not earlier, so it finds the pieces as
    // the steps before left them.
    if (!task.IsInitialized()) {
        Log::Info("SRoad Round state is ({})", NameOf(m_RoundState));
        task.Initialize(match, *this);
    }
    task.OnUpdate(deltaTime);
    if (!task.IsFinish())
        return;

    PlaySound(AudioPath::SOUND_SFX_CLOUD);
    // The same objects serve every round. IsInitialized must be false again after this, or the
    // next round would skip Initialize.
    task.Destroy();
    // After the last task the value lies one past the end of m_RoundTasks. IsInMidRound has to be
    // false there and the match has to leave HandleRound, or at() would throw in the next frame.
    m_RoundState = static_cast<RoundState>(step + 1);
    if (!IsInMidRound())
        match.OnFinishRound();
}

// Coordinates

std::pair<int, int> GameWorld::GetGlobalInfoByGlobalIndex(int index) const
{
    return {m_Board.Shape().X(index), m_Board.Shape().Y(index)};
}

Vec3 GameWorld::GetGlobalPositionByGlobalInfo(int x, int y) const
{
    const Faction side = GetFactionByGloablInfo(x, y);
    // If Away's half begins at row 4, global row 6 is its row 2. With four rows a side, row 8
    // becomes row 4, which the layout places just beyond the back row.
    return GetGlobalPositionByFactionInfo({side, x, y - m_Board.Shape().FirstRow(side)});
}

std::optional<FactionInfo> GameWorld::TryGetFactionInfoByGlobalPosition(Vec3 position) const
{
    return m_Layout.CellAt(position);
}

std::optional<FactionInfo> GameWorld::TryGetFactionInfoByScreenPosition(Vec2 pixel)
{
    constexpr float kReach = 30;
    constexpr int kGroundLayer = 13;
    // Only the ground's layer is tested, so colliders on other layers do not stop the ray.
    const auto hit = Physics::Pick(m_MainCamera->ScreenToRay(pixel), kReach, LayerMask::Of(kGroundLayer));
    if (!hit)
        return std::nullopt;
    // The hit is in world space, while the layout and the cursor work in the board's own.
    const Vec3 position = m_Root->ToLocal(hit->point);
    m_Cursor->SetLocalPosition(position);
    return TryGetFactionInfoByGlobalPosition(position);
}

Vec3 GameWorld::GetUserDamagePoint(Faction side) const
{
    return (side == Faction::Home ? m_HomeUserDamagePoint : m_AwayUserDamagePoint)->LocalPosition();
}

// Pieces

Actor& GameWorld::ActorAt(int index) const
{
    Actor* actor = GetActorByGlobalIndex(index);
    if (!actor)
        throw std::logic_error(fmt::format("cell {} is empty", index));
    return *actor;
}

std::vector<Actor*> GameWorld::ActorsOf(Faction side) const
{
    std::vector<Actor*> actors;
    // Cells without a piece are skipped. The pointers are only lent and end with their piece, so
    // they should not be kept across a destroy.
    for (const auto& actor : m_Actors) {
        if (actor && actor->GetFaction() == side)
            actors.push_back(actor.get());
    }
    return actors;
}

void GameWorld::ChangeAllActorState(ActorState state)
{
    ChangeFactionActorsState(Faction::Home, state);
    ChangeFactionActorsState(Faction::Away, state);
}

void GameWorld::ChangeFactionActorsState(Faction side, ActorState state)
{
    for (Actor* actor : ActorsOf(side))
        actor->ChangeActorState(state);
}

void GameWorld::ShowSelected(int index)
{
    Actor& actor = ActorAt(index);
    actor.ChangeActorState(ActorState::Selected);
    m_SelectedLine.AddPoint(actor.GetPosition(), actor.GetActorColor());
}

int GameWorld::RandomActorColor(RandomGenerater& random) const
{
    return random.Rand(0, m_ActionColorCount);
}

// The board must already hold the piece at index, or value() throws. The row is where the piece
// first appears and may lie outside the board, while index is the cell it is kept under.
Actor& GameWorld::CreateActor(int index, int row)
{
    const Piece piece = m_Board[index].value();
    const int column = m_Board.Shape().X(index);
    std::unique_ptr<Actor>& actor = m_Actors.at(index);
    if (piece.type == ActorType::Soldier)
        actor = std::make_unique<Soldier>(*this, column, row, piece.color, piece.power);
    else
        actor = std::make_unique<Square>(*this, column, row, piece.color);
    actor->Initialize();
    return *actor;
}

// Puts the piece under its target index before it has moved on screen. A start outside the rows
// means a new piece: with 8 rows, a slide from 9 to 7 creates the piece of row 7 at row 9. Any
// other piece is handed over from its old index, which is left empty. The target has to be empty
// by then, since a piece there would be replaced without its Destroy. The piece itself still
// records the row it starts from until UpdateGlobal is called.
Actor& GameWorld::BeginSlide(const Slide& slide)
{
    const int target = GetGlobalIndexByGlobalInfo(slide.x, slide.toY);
    if (slide.fromY < 0 || slide.fromY >= m_Board.Shape().Rows())
        return CreateActor(target, slide.fromY);
    m_Actors.at(target) = std::move(m_Actors.at(GetGlobalIndexByGlobalInfo(slide.x, slide.fromY)));
    return ActorAt(target);
}

void GameWorld::DestroyActor(int index)
{
    // Ends the scene object first, as freeing the piece alone does not. An empty cell throws.
    ActorAt(index).Destroy();
    m_Actors[index].reset();
}

SceneObject& GameWorld::CreateEffect(const Template& effect, Vec3 position, float lifetime, SceneObject* parent)
{
    SceneObject& copy = Instantiate(effect, parent ? *parent : *m_Root);
    // Takes a world position, unlike the places that Cell::GetPosition and GetUserDamagePoint
    // answer, which are local to the board.
    copy.SetPosition(position);
    copy.Walk([](const SceneObject& object) {
        for (ParticleSystem* particles : object.FindAll<ParticleSystem>())
            particles->Play();
    });
    // With a lifetime of 0 or less nothing counts down, and the effect stays until the caller
    // destroys it or its parent goes.
    if (lifetime > 0)
        m_DelayDestroys.emplace_back(copy, lifetime);
    return copy;
}

} // namespace BrenkoGameSDK::Games::SquareRoad
