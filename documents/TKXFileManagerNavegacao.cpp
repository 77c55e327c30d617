/*
 * Keeps the folder history as a stack whose top is current; popping an empty one returns 0 without
 * notifying.
 */
#include "documents/TKXFileManagerNavegacao.h"

void TKXFileManagerNavegacao::Empilhar(qint64 PastaId)
{
    m_historico.push_back(PastaId);
    if (m_aoMudar)
        m_aoMudar();
}

qint64 TKXFileManagerNavegacao::Desempilhar()
{
    if (m_historico.empty())
        return 0;
    const qint64 id = m_historico.back();
    m_historico.pop_back();
    if (m_aoMudar)
        m_aoMudar();
    return id;
}
