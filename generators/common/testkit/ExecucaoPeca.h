#pragma once
// A shared piece run on a year's module and fixture month with rules the
// test chooses: the year's module is made as its golden runs make it, and
// `escreve` takes the place of the year's writer of the case's file.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/testkit/ExecucaoAno.h"

#include <functional>
#include <memory>

namespace ExecucaoPeca {

using TEscreve = std::function<void(TModuloGerador& dm)>;

namespace Detalhe_ {

// The run in progress: a TAnoTeste's maker is a plain function, so it finds
// the year and the piece here (one run at a time per thread).
struct TCorrente {
    const TAnoTeste* ano = nullptr;
    const TEscreve* escreve = nullptr;
};

inline thread_local TCorrente corrente;

class TModuloPeca : public TModuloTeste {
public:
    TModuloPeca(std::unique_ptr<TModuloTeste> ano, TEscreve escreve)
        : m_ano(std::move(ano)), m_escreve(std::move(escreve))
    {
    }
    TMotorGerador& Motor() override { return m_ano->Motor(); }
    bool Escreve(const TCasoMes&) override
    {
        auto* dm = dynamic_cast<TModuloGerador*>(&m_ano->Motor());
        if (!dm)
            return false;
        m_escreve(*dm);
        return true;
    }

private:
    std::unique_ptr<TModuloTeste> m_ano;
    TEscreve m_escreve;
};

inline std::unique_ptr<TModuloTeste> Cria(TelaGravador& tela, const TCasoMes& caso, const QString& exercicio,
                                          const QString& saida)
{
    std::unique_ptr<TModuloTeste> m = corrente.ano->cria(tela, caso, exercicio, saida);
    if (!m)
        return nullptr;
    return std::make_unique<TModuloPeca>(std::move(m), *corrente.escreve);
}

} // namespace Detalhe_

// The case's month on the fixtures and module of `ano`, written by `escreve`.
inline ExecucaoAno::TSaida Executa(const TAnoTeste& ano, const TCasoMes& caso, const TEscreve& escreve)
{
    Detalhe_::corrente = {&ano, &escreve};
    TAnoTeste peca = ano;
    peca.cria = &Detalhe_::Cria;
    ExecucaoAno::TSaida s = ExecucaoAno::Executa(peca, caso);
    Detalhe_::corrente = {};
    return s;
}

// The lines of a court file without their line ends.
inline QStringList Linhas(const QByteArray& arquivo)
{
    QStringList linhas = QString::fromLatin1(arquivo).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.constLast().isEmpty())
        linhas.removeLast();
    return linhas;
}

} // namespace ExecucaoPeca
