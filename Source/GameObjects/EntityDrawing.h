#ifndef SOURCE_GAMEOBJECTS_ENTITYDRAWING_H
#define SOURCE_GAMEOBJECTS_ENTITYDRAWING_H

class CEntity;

// Draws an active entity's model at its position, turned by its heading and
// scaled uniformly, in a matrix of its own. Inactive or model-less entities
// draw nothing.
void DrawEntityModel(CEntity& entity, float scale);

#endif
