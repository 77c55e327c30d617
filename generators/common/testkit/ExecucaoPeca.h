#pragma once
// A shared piece run on a year's module and fixture month with rules the
// test chooses: the year's module is made as its golden runs make it, and
// `escreve` takes the place of the year's writer of the case's file; either
// may run on a copy of the year's profile the test changed.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace ExecucaoPeca {

using TEscreve = std::function<void(TModuloGerador& dm)>;

namespace Detalhe_ {

// The run in progress: a TAnoTeste's maker is a plain function, so it finds
// the year and the piece here (one run at a time per thread).
struct TCorrente {
    const TAnoTeste* ano = nullptr;
    const TEscreve* escreve = nullptr;
    const TMudaPerfil* muda = nullptr;
};

inline thread_local TCorrente corrente;

class TModuloPeca : public TModuloTeste {
public:
    TModuloPeca(std::unique_ptr<TModuloTeste> ano, TEscreve escreve)
        : m_ano(std::move(ano)), m_escreve(std::move(escreve))
    {
    }
    TMotorGerador& Motor() override { return m_ano->Motor(); }
    bool Escreve(const TCasoMes& caso) override
    {
        auto* dm = dynamic_cast<TModuloGerador*>(&m_ano->Motor());
        return dm && m_ano->Escreve_No_Lugar(caso, [&] { m_escreve(*dm); });
    }
    bool Escreve_No_Lugar(const TCasoMes& caso, const std::function<void()>& escreve) override
    {
        return m_ano->Escreve_No_Lugar(caso, escreve);
    }

private:
    std::unique_ptr<TModuloTeste> m_ano;
    TEscreve m_escreve;
};

// The year's module, on a changed copy of its profile where the run has a
// change, with the piece in place of the year's writer where it has one.
inline std::unique_ptr<TModuloTeste> Cria(TelaGravador& tela, const TCasoMes& caso, const QString& exercicio,
                                          const QString& saida)
{
    std::unique_ptr<TModuloTeste> m;
    if (!corrente.muda)
        m = corrente.ano->cria(tela, caso, exercicio, saida);
    else if (corrente.ano->criaComPerfil)
        m = corrente.ano->criaComPerfil(tela, caso, exercicio, saida, *corrente.muda);
    else
        ADD_FAILURE() << "no module on a changed profile for " << corrente.ano->ano.toStdString();
    if (!m || !corrente.escreve)
        return m;
    return std::make_unique<TModuloPeca>(std::move(m), *corrente.escreve);
}

inline ExecucaoAno::TSaida Executa(const TCorrente& corrida, const TCasoMes& caso)
{
    corrente = corrida;
    TAnoTeste peca = *corrida.ano;
    peca.cria = &Cria;
    ExecucaoAno::TSaida s = ExecucaoAno::Executa(peca, caso);
    corrente = {};
    return s;
}

} // namespace Detalhe_

// The case's month on the fixtures and module of `ano`, written by `escreve`.
inline ExecucaoAno::TSaida Executa(const TAnoTeste& ano, const TCasoMes& caso, const TEscreve& escreve)
{
    return Detalhe_::Executa({.ano = &ano, .escreve = &escreve}, caso);
}

// The case's month of `ano` written by the year's own writer, or by
// `escreve` where given, on a copy of its profile changed by `muda`.
inline ExecucaoAno::TSaida Executa_Com_Perfil(const TAnoTeste& ano, const TCasoMes& caso, const TMudaPerfil& muda,
                                              const TEscreve* escreve = nullptr)
{
    return Detalhe_::Executa({.ano = &ano, .escreve = escreve, .muda = &muda}, caso);
}

// The lines of a court file without their line ends.
inline QStringList Linhas(const QByteArray& arquivo)
{
    QStringList linhas = QString::fromLatin1(arquivo).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.constLast().isEmpty())
        linhas.removeLast();
    return linhas;
}

// That `ano`'s own writer of the case, on the fixtures of `fixtura`, leaves
// the lines and log rows the piece leaves run by `escreve` on them: the
// value the year takes (failures of the test that calls it).
inline void Confere_Valor_Do_Ano(const TAnoTeste& ano, const TAnoTeste& fixtura, const TCasoMes& caso,
                                 const TEscreve& escreve)
{
    const ExecucaoAno::TSaida doAno = ExecucaoAno::Executa(ano, fixtura, caso);
    const ExecucaoAno::TSaida daPeca = Executa(fixtura, caso, escreve);
    EXPECT_EQ(doAno.existe, daPeca.existe);
    EXPECT_EQ(Linhas(doAno.arquivo), Linhas(daPeca.arquivo));
    EXPECT_EQ(doAno.log, daPeca.log);
}

// The piece with the value a year takes.
struct TValorAno {
    const TAnoTeste* ano;
    TEscreve escreve;
};

// Confere_Valor_Do_Ano of each year in `valores` on the case's month of
// `fixtura`.
inline void Confere_Valores_Dos_Anos(const TAnoTeste& fixtura, const TCasoMes& caso,
                                     const std::vector<TValorAno>& valores)
{
    for (const TValorAno& v : valores) {
        SCOPED_TRACE(v.ano->ano.toStdString() + " " + caso.caso);
        Confere_Valor_Do_Ano(*v.ano, fixtura, caso, v.escreve);
    }
}

} // namespace ExecucaoPeca
