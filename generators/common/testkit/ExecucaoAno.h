#pragma once
// A writer run through a year's module on a year's fixture month, and what
// it left: the file's bytes and its log rows as text.
#include "generators/common/testkit/TAnoTeste.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class TModuloGerador;
class TestInstalacao;

namespace ExecucaoAno {

struct TSaida {
    // Whether the writer left its file (the bytes are empty otherwise).
    bool existe = false;
    QByteArray arquivo;
    QByteArray log;
    // The other files the writer left beside its own, by name, in name order.
    QStringList outros;
    // The files the run closed for its package, by name, in closing order.
    QStringList fechados;
};

// What a case loads over base.sql before the session opens, in place of its
// own rows (fixtures/<pacote>/<arquivo>/<caso>.sql): the installation and
// the fixtures' folder of the year (ending in "/").
using TPreparo = std::function<void(TestInstalacao& inst, const QString& fixturas)>;

// The case's writer of `modulo`'s year on the fixture month of `fixtura`'s
// year (its installation, base.sql and the case's rows, its clock), with a
// fixed program version and the software supplier's tax number in GAVRO.INI.
// `pacote` is the package whose writer of the file the module runs, where
// its year sends the file in another package than the case's (the fixtures
// stay the case's); `janela` sets on the module what the window binds
// beyond the case, before the writer runs.
using TJanela = std::function<void(TModuloGerador& dm)>;
TSaida Executa(const TAnoTeste& modulo, const TAnoTeste& fixtura, const TCasoMes& caso,
               const TPreparo& preparo = {}, const char* pacote = nullptr, const TJanela& janela = {});
// A year's case on its own fixtures.
inline TSaida Executa(const TAnoTeste& ano, const TCasoMes& caso) { return Executa(ano, ano, caso); }

// A case that also reads the database of the earlier exercise `exercicio`
// (none: the case as it stands), which holds <caso>_<exercicio>.sql, with the entity's unit responsible for procurements
// `unidResplic` as the window binds it (none: the module's), on `ano`.
struct TCasoExercicio {
    TCasoMes caso;
    const char* exercicio = nullptr;
    const char* unidResplic = nullptr;
};
TSaida Executa_Com_Exercicio(const TAnoTeste& ano, const TCasoExercicio& c);

// The case's golden files of the year, under the source tree, without extension.
QString Golden(const TAnoTeste& ano, const TCasoMes& caso);

// What a run of the case left against the case's golden files of the year:
// the file written, its bytes and its log rows (failures of the test that
// calls it).
void Confere_Golden(const TAnoTeste& ano, const TCasoMes& caso, const TSaida& saida);
// The name of a case among a test's parameters: "<file>_<case>".
std::string Nome_Caso(const TCasoMes& caso);

// A year's data module made ready as a run of the case's month of
// `exercicio` makes it: the recorder as its window, the entity of base.sql
// (its court code "02", municipality 01338), the period, today's date, the
// procurement submission 1 of production on the new control, writing below
// `saida` (ending in "/") with the documents' folder DOCUMENTOS_EDITAL/,
// `itens` ticked and its log started.
void Preparar_Modulo(TModuloGerador& dm, TelaGravador& tela, const TCasoMes& caso, const QString& exercicio,
                     const QString& saida, const QStringList& itens);

// The case's procurement-notice submission and documents' link, where it
// names them.
void Preparar_Edital(TModuloGerador& dm, const TCasoMes& caso);

// The log rows of a run, one a line: status, file, line, caption,
// description, advice.
QByteArray Texto_Log(TMotorGerador& motor);

// The lines of a file, without their CR LF.
QByteArrayList Linhas(const QByteArray& bytes);

} // namespace ExecucaoAno
