#pragma once
// The 2023 layout year as the golden tests run it: its tests folder, the
// clock of its golden files and its data module prepared as a run of the
// case's month prepares it.
#include "generators/2023/Perfil2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "generators/common/testkit/TAnoTeste.h"
#include "generators/common/tests/TelaGravador.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <memory>
#include <gtest/gtest.h>

namespace Ano2023 {

inline const char* const kPacotes[] = {"IP", "AIP", "AM", "BALANCETE", "DCASP", "EDITAL", "OBRA"};

// The generation type of a packages' folder name (-1: none).
inline int Tipo(const char* pacote)
{
    for (int t = TdmGera2023::tIP; t <= TdmGera2023::tOBRA; ++t)
        if (QLatin1String(kPacotes[t]) == QLatin1String(pacote))
            return t;
    return -1;
}

// The 2023 module ready for the case, every file of its type ticked; on
// `perfil` when given, the year's profile else.
inline std::unique_ptr<TdmGera2023> Modulo(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                           const QString& saida, const TPerfilAno* perfil)
{
    auto dm = perfil ? std::make_unique<TdmGera2023>(*perfil) : std::make_unique<TdmGera2023>();
    dm->tela = g.tela();
    dm->iniciaForm();
    const int tipo = Tipo(c.pacote);
    ExecucaoAno::Preparar_Modulo(*dm, g, c, exercicio, saida, Perfil2023().tipos[size_t(tipo)].itens);
    // The year knows one submission control, the older one.
    dm->FUsarControleNovoEdital = false;
    dm->Iniciar_Log_Execucao();
    return dm;
}

inline std::unique_ptr<TdmGera2023> Modulo(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                           const QString& saida)
{
    return Modulo(g, c, exercicio, saida, nullptr);
}

// The case's module, on `perfil` when given (it keeps it).
inline std::unique_ptr<TModuloTeste> Modulo_Do_Caso(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                                    const QString& saida, std::unique_ptr<TPerfilAno> perfil)
{
    const int tipo = Tipo(c.pacote);
    if (tipo < 0) {
        ADD_FAILURE() << "no generation type " << c.pacote;
        return nullptr;
    }
    std::unique_ptr<TdmGera2023> dm = Modulo(g, c, exercicio, saida, perfil.get());
    return std::make_unique<TModuloDoAno<TdmGera2023>>(std::move(dm), tipo, std::move(perfil));
}

inline std::unique_ptr<TModuloTeste> Cria(TelaGravador& g, const TCasoMes& c, const QString& exercicio,
                                          const QString& saida)
{
    return Modulo_Do_Caso(g, c, exercicio, saida, nullptr);
}

inline const TAnoTeste kAno{QStringLiteral("2023"), QStringLiteral("generators/2023/tests/"),
                            QDateTime(QDate(2023, 6, 3), QTime(8, 0)), &Cria,
                            &Cria_Com_Perfil<&Modulo_Do_Caso, &Perfil2023>, &Perfil2023};

} // namespace Ano2023
