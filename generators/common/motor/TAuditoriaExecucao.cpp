/*
 * Turns the audit log off at construction and on again at destruction, if asked to.
 */
#include "generators/common/motor/TAuditoriaExecucao.h"

#include "core/TDM.h"
#include "log/TLogDB.h"

TAuditoriaExecucao::TAuditoriaExecucao(bool desligar) : m_desligada(desligar)
{
    if (m_desligada)
        muda(false);
}

TAuditoriaExecucao::~TAuditoriaExecucao()
{
    if (!m_desligada)
        return;
    // An exception leaving a destructor would end the program.
    try {
        muda(true);
    } catch (...) {
    }
}

void TAuditoriaExecucao::muda(bool ligado)
{
    if (!DM)
        return;
    auto log = NewLogDB(&DM->Conexao);
    ligado ? log->logLigado() : log->logDesligado();
}
