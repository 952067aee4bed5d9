/*
 * Draws one entity's model under a pushed matrix, translating first so that the turn and the scale
 * act about the model's own origin.
 */
#include "GameObjects/EntityDrawing.h"

#include <GLES/gl.h>

#include "GameObjects/CEntity.h"
#include "Legacy/CModelQFM.h"

void DrawEntityModel(CEntity& entity, float scale)
{
    if (!entity.m_bActive || !entity.m_pModel)
        return;
    glPushMatrix();
    glTranslatef(entity.m_position.x, entity.m_position.y, entity.m_position.z);
    glRotatef(entity.m_rotation.y, 0.0f, 1.0f, 0.0f);
    if (scale != 1.0f)
        glScalef(scale, scale, scale);
    entity.m_pModel->Draw();
    glPopMatrix();
}
