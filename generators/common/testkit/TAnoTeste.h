#pragma once
// A layout year as the writers' golden tests run it. Each year's tests define
// one entry (its tests folder, its clock and how its data module is made on
// a test installation) and run their cases through it (ExecucaoAno); the
// cross-year test lists every year's entry and runs one fixture month
// through the modules of several years.
#include "generators/common/motor/TMotorGerador.h"
#include "generators/common/perfil/TPerfilAno.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

struct TelaGravador;

// One fixture month of one court file: fixtures/<pacote>/<arquivo>/<caso>.sql
// over fixtures/AM/base.sql, its golden files golden/<pacote>/<arquivo>/
// <caso>.CSV and .log, and what the window would have set for the run.
struct TCasoMes {
    // The generation type by its packages' folder name ("AM", "IP", "EDITAL" ...).
    const char* pacote;
    const char* arquivo;
    const char* caso;
    const char* mes = "01";
    // The city hall (1), the chamber (2) or the pension fund (3) of base.sql.
    int entidade = 1;
    const char* tipoOrgao = "02";
    // The client base the session switches to; -1 leaves it as it opens.
    int base = -1;
    // The widths the window pads commitment and liquidation numbers to.
    int tamanhoEmp = 0;
    int tamanhoLiq = 0;
    // Rows of the previous exercise's database (a file beside the case's),
    // which is created only for such a case.
    const char* anterior = nullptr;
    // The kind of accounting statements chosen in the window ("ISOLADO",
    // "CONSOLIDADO"); none leaves it unset.
    const char* tipoDCASP = nullptr;
    // The basic-registration submission typed in the window.
    const char* sequencia = "1";
    // The procurement-notice submission and the documents' link typed in the
    // window; none leaves the year's test module's own.
    const char* remessa = nullptr;
    const char* linkEdital = nullptr;
};

// A year's data module made for one case.
class TModuloTeste {
public:
    virtual ~TModuloTeste() = default;
    virtual TMotorGerador& Motor() = 0;
    // Runs the year's writer of the case's file; false: the year has none.
    virtual bool Escreve(const TCasoMes& caso) = 0;
    // Runs `escreve` in place of the year's writer of the case's file, under
    // that writer's row as a run runs it; false: the year has no such row.
    virtual bool Escreve_No_Lugar(const TCasoMes& /*caso*/, const std::function<void()>& /*escreve*/)
    {
        return false;
    }
};

// The usual module: the year's data module and the type of the case, its
// writer the profile's row of the case's file, run with the row's title as
// a run sets it. A module made on a test's copy of the profile keeps the
// copy, which outlives it.
template <class TDm>
class TModuloDoAno : public TModuloTeste {
public:
    TModuloDoAno(std::unique_ptr<TDm> dm, int tipo, std::unique_ptr<TPerfilAno> perfil = nullptr)
        : m_perfil(std::move(perfil)), m_dm(std::move(dm)), m_tipo(tipo)
    {
    }
    TMotorGerador& Motor() override { return *m_dm; }
    bool Escreve(const TCasoMes& caso) override
    {
        return m_dm->Escrever_Arquivo(m_tipo, QString::fromLatin1(caso.arquivo));
    }

    bool Escreve_No_Lugar(const TCasoMes& caso, const std::function<void()>& escreve) override
    {
        const TEscritorAno* linha = m_dm->perfil().Escritor(m_tipo, QString::fromLatin1(caso.arquivo));
        return linha && m_dm->Escrever_Linha(*linha, [&](const TEscritorAno&) {
            escreve();
            return true;
        });
    }

private:
    std::unique_ptr<TPerfilAno> m_perfil;
    std::unique_ptr<TDm> m_dm;
    int m_tipo;
};

// A change a test makes to a copy of the year's profile.
using TMudaPerfil = std::function<void(TPerfilAno& perfil)>;

struct TAnoTeste {
    QString ano;
    // The year's tests folder under the source tree, ending in "/":
    // fixtures/ and golden/ are below it.
    QString pasta;
    // The clock of the year's golden runs.
    QDateTime agora;
    // The year's data module on the session already made (DM), with the
    // recorder as its window, prepared as a run of the case's month of
    // `exercicio` prepares it, every file of the case's type ticked, writing
    // below `saida` (ending in "/") and its log started; none, with a
    // failure, for a type the year does not have.
    std::unique_ptr<TModuloTeste> (*cria)(TelaGravador& tela, const TCasoMes& caso, const QString& exercicio,
                                          const QString& saida);
    // The same on a copy of the year's profile changed by `muda`, for the
    // cases of the profile's rules.
    std::unique_ptr<TModuloTeste> (*criaComPerfil)(TelaGravador& tela, const TCasoMes& caso, const QString& exercicio,
                                                   const QString& saida, const TMudaPerfil& muda) = nullptr;
    // The year's profile.
    const TPerfilAno& (*perfil)() = nullptr;
};

// A year's maker on a copy of its profile changed by `muda`, from the year's
// maker of the case's module on a profile it keeps (`Modulo`) and the year's
// profile (`Perfil`).
template <std::unique_ptr<TModuloTeste> (*Modulo)(TelaGravador&, const TCasoMes&, const QString&, const QString&,
                                                  std::unique_ptr<TPerfilAno>),
          const TPerfilAno& (*Perfil)()>
std::unique_ptr<TModuloTeste> Cria_Com_Perfil(TelaGravador& tela, const TCasoMes& caso, const QString& exercicio,
                                              const QString& saida, const TMudaPerfil& muda)
{
    auto perfil = std::make_unique<TPerfilAno>(Perfil());
    muda(*perfil);
    return Modulo(tela, caso, exercicio, saida, std::move(perfil));
}
