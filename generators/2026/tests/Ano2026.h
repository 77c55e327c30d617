#pragma once
// The 2026 layout year as the golden tests run it: its tests folder, the
// clock of its golden files and its data module prepared as FixturaPacote
// prepares it.
#include "generators/2026/Perfil2026.h"
#include "generators/2026/TdmGERA2026.h"
#include "generators/2026/tests/FixturaPacote.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/TAnoTeste.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <memory>

namespace Ano2026 {

// The case's module, on `perfil` when given (it keeps it).
inline std::unique_ptr<TModuloTeste> Modulo_Do_Caso(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                                    const QString& saida, std::unique_ptr<TPerfilAno> perfil)
{
    const int tipo = FixturaPacote::Tipo(c.pacote);
    if (tipo < 0) {
        ADD_FAILURE() << "no generation type " << c.pacote;
        return nullptr;
    }
    const FixturaPacote::Caso caso{tipo, c.arquivo, c.caso, c.mes, c.entidade, nullptr, c.tipoOrgao, c.sequencia, c.base};
    std::unique_ptr<TdmGERA2026> dm = FixturaPacote::Modulo(g, caso, exercicio, saida, perfil.get());
    ExecucaoAno::Preparar_Edital(*dm, c);
    return std::make_unique<TModuloDoAno<TdmGERA2026>>(std::move(dm), tipo, std::move(perfil));
}

inline std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                          const QString& saida)
{
    return Modulo_Do_Caso(g, c, exercicio, saida, nullptr);
}

inline const TAnoTeste kAno{QStringLiteral("2026"), QStringLiteral("generators/2026/tests/"),
                            QDateTime(QDate(2026, 6, 3), QTime(8, 0)), &Cria,
                            &Cria_Com_Perfil<&Modulo_Do_Caso, &Perfil2026>, &Perfil2026};

} // namespace Ano2026
