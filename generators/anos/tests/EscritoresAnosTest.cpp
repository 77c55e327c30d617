// The writers the layout years share, proven alike year by year. Each row of
// the table is one fixture month of one court file and the years whose
// modules must write it alike, newest first. The month runs on the fixtures
// of the row's first year through the module of every year of the row: the
// first year's file and log rows must be its golden files, every other
// year's the first's, byte for byte; where the two years' field tables of
// the file differ, the file compares in the fields both take alike
// (Diferencas_Comuns).
//
// A piece lives in generators/common/arquivos/ only while a row of records
// names every year that uses it, or while its case table under
// tests/pecas/ runs it: the second test reads which years use each shared
// header (and which call the base's trial balance) and refuses a piece that
// neither a row proves in all of them nor a table (the rule is told above
// Le_Usos and Le_Tabelas). A year that diverges leaves the row and gets its own copy
// again. A year joins a row by being added to its list (and to Anos.h once).
#include "generators/anos/tests/Anos.h"
#include "generators/anos/tests/UsosCompartilhados.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/formato/TCampo.h"
#include "generators/common/testkit/BalanceteTeste.h"
#include "generators/common/testkit/ExecucaoAno.h"
#include "core/testkit/FixturaSQL.h"
#include "pcasp/InstalaPCASP.h"

#include "platform/testkit/GoldenFile.h"
#include "platform/testkit/Printers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <vector>
#include <gtest/gtest.h>

namespace EscritoresAnosTest_ {

// A year's check of a field of its table: its log rows by the start of
// their caption, and the field's name in the tables.
struct TLogCampo {
    const char* campo;
    const char* legenda;
};

// A year of a row that sends the row's court file in another package than
// the case's, and that package ("AM" for a file the case runs in "EDITAL").
struct TPacoteAno {
    const char* ano;
    const char* pacote;
};

// A record that a year's layout lacks: the year and the record type.
struct TRegistroAno {
    const char* ano;
    const char* registro;
};

struct Linha {
    TCasoMes caso;
    std::vector<const char*> anos;
    // What the month loads in place of the case's rows.
    ExecucaoAno::TPreparo preparo = {};
    // The checks of fields that not every year of the row has, whose log
    // rows two years' logs leave out where only one of them has the field.
    std::vector<TLogCampo> logsDeCampo = {};
    // The years that run the file in another package, on the case's fixtures.
    std::vector<TPacoteAno> pacotes = {};
    // What the window binds beyond the case, alike in every year.
    ExecucaoAno::TJanela janela = {};
    // The records a year's layout lacks: they leave the first year's file
    // before it compares with that year's; the month's log rows must not lie
    // after them.
    std::vector<TRegistroAno> semRegistros = {};
};

// The first year's file without the lines of the records that year `ano`
// of the row lacks.
QByteArray Sem_Registros(const Linha& l, const char* ano, const QByteArray& arquivo)
{
    QList<QByteArray> linhas = arquivo.split('\n');
    for (const TRegistroAno& r : l.semRegistros)
        if (QByteArray(r.ano) == ano)
            linhas.removeIf([&](const QByteArray& linha) { return linha.split(';').first() == r.registro; });
    return linhas.join('\n');
}

// The package in which year `ano` of the row runs its file.
const char* Pacote_Do_Ano(const Linha& l, const char* ano)
{
    for (const TPacoteAno& p : l.pacotes)
        if (QByteArray(p.ano) == ano)
            return p.pacote;
    return l.caso.pacote;
}

// 2024 sends the procurement files in its monthly package.
const std::vector<TPacoteAno> kLicitacaoNoAM2024 = {{"2024", "AM"}};
// 2024, 2023, 2022, 2021 and 2020 alike.
const std::vector<TPacoteAno> kLicitacaoNoAM2024a2021 = {{"2024", "AM"}, {"2023", "AM"}, {"2022", "AM"}, {"2021", "AM"},
                                                          {"2020", "AM"}};
// 2024's month of a procurement file run by the procurement package of the
// newer years.
const std::vector<TPacoteAno> kLicitacaoNoEdital = {{"2026", "EDITAL"}, {"2025", "EDITAL"}};

// The window without the municipality chosen and without today's date.
void Sem_Municipio_E_Data(TModuloGerador& dm)
{
    dm.CodMunENT.clear();
    dm.codMunicipio.clear();
    dm.DataATU.clear();
}

// The entity's procurement body and unit as 2024's window binds them, which
// its golden months of the procurement files take (and 2023's).
void Orgao_Licitacao_2024(TModuloGerador& dm)
{
    dm.CodOrgao_Resplic = QStringLiteral("04");
    dm.CodUnid_Resplic = QStringLiteral("04001");
}

// The entity's procurement body and unit of 2021's procurement-notice
// months.
void Orgao_Licitacao_Edital_2021(TModuloGerador& dm)
{
    dm.CodOrgao_Resplic = QStringLiteral("02");
    dm.CodUnid_Resplic = QStringLiteral("02003");
}

// 2022's May of the tenders without the second notice of May of the reverse
// auction 31, which 2022 never reads: it sends a process's first notice of
// the month alone.
void Primeira_Publicacao_Do_Mes(TestInstalacao& inst, const QString& fixturas)
{
    FixturaSQL::Carrega(inst, fixturas + QStringLiteral("EDITAL/"), QStringLiteral("RALIC/obras.sql"));
    inst.Executa(inst.Ano(), QStringList{QStringLiteral("DELETE FROM PUBLICLIC WHERE PK_PUBLICLIC = 5102")});
}

// That May with the allocation the suite's balance gives one item of the
// works competition (RALIC/obras_ficha_do_saldo.sql).
void Ficha_Do_Saldo(TestInstalacao& inst, const QString& fixturas)
{
    Primeira_Publicacao_Do_Mes(inst, fixturas);
    FixturaSQL::Carrega(inst, fixturas + QStringLiteral("EDITAL/"), QStringLiteral("RALIC/obras_ficha_do_saldo.sql"));
}

// The entity's procurement body and unit of 2026's qualification months.
void Orgao_Licitacao_2026(TModuloGerador& dm)
{
    dm.CodOrgao_Resplic = QStringLiteral("03");
    dm.CodUnid_Resplic = QStringLiteral("03001");
}

// A 2024 month of the monthly package's procurement file `arquivo` with the
// newer years' submission control that carries its processes
// (<caso>_remessa.sql beside the case's rows).
ExecucaoAno::TPreparo Mes_Com_Remessa(const char* arquivo, const char* caso)
{
    return [=](TestInstalacao& inst, const QString& fixturas) {
        const QString base = QString::fromLatin1(arquivo) + QLatin1Char('/') + QString::fromLatin1(caso);
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), base + QStringLiteral(".sql"));
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"), base + QStringLiteral("_remessa.sql"));
    };
}

// A month of a year that keeps no release of purchases, every process
// released, as 2018 sends only those.
ExecucaoAno::TPreparo Compras_Liberadas(const char* arquivo, const char* caso)
{
    return [=](TestInstalacao& inst, const QString& fixturas) {
        FixturaSQL::Carrega(inst, fixturas + QStringLiteral("AM/"),
                            QString::fromLatin1(arquivo) + QLatin1Char('/') + QString::fromLatin1(caso)
                                + QStringLiteral(".sql"));
        inst.Executa(inst.Ano(), QStringList{QStringLiteral("UPDATE CADLIC SET LIBERACOMPRA = 'S'")});
    };
}

// What 2021's May of the persons has the month's earlier files cite:
// persons, a blank among them.
void Pessoas_Citadas_Em_Maio(TModuloGerador& dm)
{
    dynamic_cast<TListasRemessa&>(dm).listaFornRemessa = {QStringLiteral("306"), QStringLiteral(" "),
                                                          QStringLiteral("304")};
}

// The trial balance's exercise with the court chart, as the years'
// trial-balance tests load it.
void Exercicio_Balancete(TestInstalacao& inst, const QString& fixturas)
{
    BalanceteTeste::Carrega_Exercicio(inst, fixturas, &Instala_PCASP);
}

// The same exercise on the accounts every year's trial balance writes
// alike: without the zero balance that the court chart calls a credit one
// (111120100, a nature by the first digit in 2021), the bank account with
// its CO (113110100) and the debt whose fields the years' tables differ in
// (221110000), January's event run current for every year's version.
void Exercicio_Balancete_Contas_Comuns(TestInstalacao& inst, const QString& fixturas)
{
    BalanceteTeste::Carrega_Exercicio(inst, fixturas, &Instala_PCASP);
    QStringList comandos;
    for (const char* tabela : {"CONPLA_TCE_MES", "CONDIA_TCE", "CONPLA_TCE"})
        comandos << QStringLiteral("DELETE FROM %1 WHERE BALCO IN ('111120100', '113110100', '221110000')")
                        .arg(QString::fromLatin1(tabela));
    comandos << QStringLiteral("UPDATE PCASP_LOG SET VRS_EVENTO = 3006");
    inst.Executa(inst.Ano(), comandos);
}

// The same with January's unpaid commitments of the exercise and of an
// earlier one, without their configuration (BALANCETE/empenhos.sql), and
// the previous exercise's database without a closing detail, where the
// layout whose January moves the old sources' balances reads it.
void Exercicio_Balancete_Empenhos(TestInstalacao& inst, const QString& fixturas)
{
    Exercicio_Balancete_Contas_Comuns(inst, fixturas);
    FixturaSQL::Carrega(inst, fixturas + QStringLiteral("BALANCETE/"), QStringLiteral("BALANCETE/empenhos.sql"));
    inst.CriaBase(QString::number(inst.Ano().toInt() - 1));
}

// A December case of the accounting statements of the kind chosen, with the
// previous exercise's rows of `anterior` when given.
constexpr TCasoMes Demonstracao(const char* arquivo, const char* caso, const char* tipo,
                                const char* anterior = nullptr)
{
    return {.pacote = "DCASP", .arquivo = arquivo, .caso = caso, .mes = "12", .anterior = anterior,
            .tipoDCASP = tipo};
}

// 2024's, 2023's and 2022's checks of a responsible's identity card and its
// issuer, fields of their ORGAO record 11 only.
const std::vector<TLogCampo> kRGResponsaveis = {{"nroRG", "RG DO "}, {"orgaoEmissorRG", "ORGÃO EMISSOR DO RG DO "}};

// The checks of a decree's publication, fields of AOC's record 10 that
// 2024 has not.
const std::vector<TLogCampo> kPublicacaoDecreto = {{"dataPubliDecreto", "(10) Data de Publicação "},
                                                   {"localPubliDecreto", "(10) Local da Publicação "}};

// 2026's checks of the instrument type of CONGE's records, a field the
// older years' tables have not.
const std::vector<TLogCampo> kInstrumentoConge = {{"tipoInstrumento", "Tipo de instrumento que fundamenta o repasse"},
                                                  {"tipoInstrumento", "(40) Tipo de instrumento que fundamenta o repasse"}};

const std::vector<Linha> kLinhas = {
    // The identification of every package: a title and a table of checks
    // per year (the statements' one needs the window's kind of statements).
    {{"AM", "IDE", "dois_cadcli", "05"}, {"2026"}},
    {{"AM", "IDE", "sem_cnpj_prefeitura", "05"}, {"2026"}},
    {{"IP", "IDE", "conta_unica"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"IP", "IDE", "camara", "01", 2, "01"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AIP", "IDE", "dois_cadcli", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AIP", "IDE", "camara", "05", 2, "01"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"BALANCETE", "IDE", "dois_cadcli", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"BALANCETE", "IDE", "sem_cnpj_municipio", "05"}, {"2026", "2025"}},
    // The city hall without CNPJ logged as the entity's; the chamber's
    // closing month with the city hall's CNPJ.
    {{"BALANCETE", "IDE", "sem_cnpj_municipio", "05"}, {"2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"BALANCETE", "IDE", "camara_encerramento", "13", 2, "01"}, {"2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"EDITAL", "IDE", "dois_cadcli", "05", 1, "02", 1}, {"2026"}},
    {{"EDITAL", "IDE", "prefeitura", "05"}, {"2023", "2022", "2021"}},
    {{.pacote = "EDITAL", .arquivo = "IDE", .caso = "sem_cnpj", .mes = "05", .entidade = 2, .tipoOrgao = "01",
      .remessa = "12"},
     {"2023", "2022", "2021"}},
    {{"OBRA", "IDE", "sem_cnpj_camara", "05", 2, "01"}, {"2026", "2025", "2024"}},
    {{"OBRA", "IDE", "dois_cadcli", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023", "2022", "2021"}},
    // The municipality and the date missing are logged (2024 checks only the
    // CNPJ: its own writer).
    {.caso = {"OBRA", "IDE", "sem_municipio_data", "05"}, .anos = {"2026", "2025"}, .janela = &Sem_Municipio_E_Data},
    // The layouts whose entity without CNPJ is sent to the general
    // parameters' register: the chamber's identification.
    {{"OBRA", "IDE", "sem_cnpj", "05", 2, "01"}, {"2023", "2022", "2021"}},
    {{"BASICO", "IDE", "dois_cadcli", "05", 1, "02", 1}, {"2026"}},
    // The procurement responsibles of the publication package: the phases and
    // commission members of the submission's processes, the missing ones, a
    // selection without sessions.
    {{"EDITAL", "RESPLIC", "comissao", "05"}, {"2026", "2025"}},
    {{"EDITAL", "RESPLIC", "sem_sessoes", "05"}, {"2026", "2025"}},
    // The consortia: their transfers and accountability, December's balances,
    // a month without them, another client base's rows left out.
    // The consortia of the layouts of three-digit sources: December's
    // balances of the year's accountability. (2021's and 2020's May send a
    // consortium of the month only with an accountability: their own rows.)
    // 2018 sends no transfer of 0,00 of a line paid in another month: the
    // December of the line paid in December is also its.
    {{"AM", "CONSOR", "dezembro", "12"}, {"2022", "2021", "2020", "2019"}},
    {{"AM", "CONSOR", "dezembro_com_repasse", "12"}, {"2022", "2021", "2020", "2019", "2018"}},
    // 2021's and 2020's May of consortia with and without an accountability
    // and an entity row of code 0, their December, the chamber's "99;".
    {{"AM", "CONSOR", "mes", "05"}, {"2021", "2020", "2019"}},
    {{"AM", "CONSOR", "dezembro", "12"}, {"2021", "2020", "2019"}},
    {{"AM", "CONSOR", "camara_com_consorcio", "05", 2, "01"}, {"2021", "2020", "2019", "2018"}},
    {{"AM", "CONSOR", "mes_nao_dezembro", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CONSOR", "dezembro", "12"}, {"2026", "2025"}},
    {{"AM", "CONSOR", "sem_consorcio", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CONSOR", "outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CONSOR", "dezembro_outra_base", "12", 1, "02", 1}, {"2026", "2025"}},
    // The fiscal-responsibility and planning files: December's credit
    // operations of the run's base and another month, the pension fund's
    // projection in December and outside it, a city hall's.
    {{"AM", "PROC", "dezembro", "12", 1, "02", 1}, {"2026", "2025"}},
    {{"AM", "PROC", "mes_nao_dezembro", "11"}, {"2026", "2025"}},
    {{"AM", "PROC", "dezembro_sem_operacao", "12"}, {"2026", "2025"}},
    {{"AM", "PARPPS", "dezembro", "12", 3, "05", 1}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AM", "PARPPS", "novembro", "11", 3, "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AM", "PARPPS", "prefeitura", "12"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    // The pension fund's debt balance, as 2024 and 2023 write it within
    // their own debt files (their other records are each year's).
    {{"AM", "DDC", "rpps", "05", 3, "05"}, {"2024", "2023"}},
    // The debt files whose laws and registered debts are records of their
    // own, 2022's and 2021's alike.
    {{"AM", "DDC", "maio", "05"}, {"2022", "2021", "2020"}},
    {{"AM", "DDC", "janeiro", "01"}, {"2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "DDC", "rpps_sem_saldo", "05", 3, "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // The pension fund's own balance, another fund's journal left out.
    {{"AM", "DDC", "rpps", "05", 3, "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // May's debts with a subtype "0", a debt of an entity without its court
    // body code sent without a log row: 2019's months, alike in 2018.
    {{"AM", "DDC", "maio", "05"}, {"2019", "2018"}},
    {{"AM", "DDC", "sem_codigo_orgao", "05"}, {"2019", "2018"}},
    // The disbursement schedule: groups left out, none at all, no budget.
    {{"AM", "CRONEM", "maio", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "CRONEM", "todos_omitidos", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "CRONEM", "sem_orcamento", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // The city hall's goals achieved in December; another month; the chamber.
    {{"AM", "METAREAL", "dezembro", "12"}, {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "METAREAL", "novembro", "11"}, {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "METAREAL", "camara", "12", 2, "01"}, {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // The monthly persons and items: June after May sent what June
    // registered, persons without a name, May's new and changed products, a
    // month without products. (2023, 2022 and 2021 take every person of kind
    // '03' as foreign, under its own code: its own golden months. 2024 warns
    // of a person without a name: its own golden month.)
    {{"AM", "PESSOA", "enviado_antes", "06"}, {"2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "PESSOA", "sem_nome", "05"}, {"2023", "2022", "2021", "2020", "2019", "2018"}},
    // Persons changed after a send of an earlier month or of this very one, or
    // registered and changed in the month: 2019's May, alike in 2018.
    {{"AM", "PESSOA", "alterados", "05"}, {"2019", "2018"}},
    // 2021's and 2020's May of new, changed, invalid and foreign persons,
    // one cited by the month's files and registered in July.
    {.caso = {"AM", "PESSOA", "citados", "05"}, .anos = {"2021", "2020", "2019"}, .janela = &Pessoas_Citadas_Em_Maio},
    {{"AM", "ITEM", "mes", "05"}, {"2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AM", "ITEM", "enviado_antes", "06"}, {"2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AM", "ITEM", "sem_itens", "05"}, {"2024", "2023", "2022", "2021", "2020", "2019"}},
    // The payables inscribed in December with their sources and the cash per
    // source, another month, no document for a city hall and a chamber.
    {{"AM", "IDERP", "dezembro_sem_largura", "12"}, {"2026", "2025"}},
    // (2024 keeps a commitment's date in its key, sends one without kind or
    // availability without its sources and leaves group 704 out of the cash:
    // its own golden case; here none of these arises. 2023 keeps the date
    // and the marks as 2024 and logs a document without the availability:
    // its months without a document are its own.)
    {{"AM", "IDERP", "dezembro_com_marcas", "12"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "IDERP", "maio", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "IDERP", "sem_documento", "12"}, {"2026", "2025", "2024"}},
    {{"AM", "IDERP", "sem_documento_camara", "12", 1, "01"}, {"2026", "2025", "2024"}},
    // The chamber's commitment without unit: the document's rows and record
    // 10 alike in every year (2022 writes its sources and cash itself).
    {{"AM", "IDERP", "camara_sem_unidade", "12", 2, "01"}, {"2022", "2026", "2025", "2024", "2023", "2021", "2020", "2019", "2018"}},
    // The three-character sources' file, 2022's and 2021's alike.
    {{.pacote = "AM", .arquivo = "IDERP", .caso = "dezembro", .mes = "12", .tamanhoEmp = 5}, {"2022", "2021", "2020"}},
    {{"AM", "IDERP", "sem_documento", "12"}, {"2022", "2021", "2020"}},
    {{"AM", "IDERP", "sem_documento_camara", "12", 1, "01"}, {"2022", "2021", "2020"}},
    // A commitment number of the document that is no number: logged and
    // written without it, the run going on.
    {{.pacote = "AM", .arquivo = "IDERP", .caso = "empenho_nao_numerico", .mes = "12", .tamanhoEmp = 4},
     {"2021", "2022", "2020"}},
    // The special audits, always empty.
    {{"AM", "TCE", "maio", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // The pension fund's statement: every record type of the month, another
    // month, January's headers, the documents missing, unreadable or of
    // another entity, a detail without code, a city hall's.
    {{"AM", "DIPR", "maio", "05", 3, "05"}, {"2026", "2025", "2024"}},
    {{"AM", "DIPR", "julho", "07", 3, "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "DIPR", "janeiro", "01", 3, "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "DIPR", "sem_documento", "05", 3, "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "DIPR", "sem_cabecalho_proprio", "05", 3, "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "DIPR", "documento_ilegivel", "05", 3, "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "DIPR", "sem_codigo", "05", 3, "05"}, {"2026", "2025"}},
    {{"AM", "DIPR", "prefeitura", "05"}, {"2026", "2025", "2024", "2023"}},
    // The considerations of the month's package, and none.
    {{"AM", "CONSID", "maio", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "CONSID", "sem_consideracao", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // Memo bytes in UTF-8: a whole text read as such, a mixed one without
    // the C1 controls its CP1252 reading brings, alike in both code pages.
    {{"AM", "CONSID", "texto_utf8", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // The considerations of the month's trial balance.
    {{"BALANCETE", "CONSID", "marco", "03"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // The funds file, "99;" alone, with or without an entity of code 0.
    {{"BALANCETE", "FUNDOS", "sem_fundos", "05"}, {"2025", "2024"}},
    {{"BALANCETE", "FUNDOS", "entidade_zero", "05"}, {"2025", "2024"}},
    // With an entity of code 0, its records of empty values, each an error.
    {{"BALANCETE", "FUNDOS", "sem_fundos", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    {{"BALANCETE", "FUNDOS", "entidade_zero", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // The procurement package's considerations: every process type, another
    // entity's process, one unknown; a process of the year before.
    {{"EDITAL", "CONSID", "processos", "05"}, {"2026", "2025"}},
    {{"EDITAL", "CONSID", "processo_anterior", "05", 1, "02", -1, 0, 0, "processo_anterior_2025.sql"},
     {"2026", "2025"}},
    // The files always sent empty.
    {{"AM", "OBELAC", "sempre_vazio", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "AOB", "sempre_vazio", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // The agreements received: grantors, amendments, December's forecasts;
    // the grantor by its key, on a database of two client bases, beside
    // another entity's agreement of the same code.
    {{"AM", "CONV", "maio", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CONV", "concedentes", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CONV", "dezembro", "12"}, {"2026", "2025", "2024", "2023"}},
    // A deduction stays in its own line's source, the origin's other source
    // without it.
    {{"AM", "CONV", "dezembro_duas_fontes", "12"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CONV", "sem_convenio", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CONV", "sem_dados", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "CONV", "termo_curto", "05"}, {"2026", "2025", "2024"}},
    // An amendment alone without a value or counterpart of its own: records
    // 20 and 21 alike in every year (2022 writes its agreements and their
    // grantors itself).
    // 2019's and 2018's layouts have no record 21.
    {.caso = {"AM", "CONV", "aditivo_sem_valor", "05"},
     .anos = {"2023", "2026", "2025", "2024", "2022", "2021", "2020", "2019", "2018"},
     .semRegistros = {{"2019", "21"}, {"2018", "21"}}},
    // The amendments alone of agreements reported before the month, as 2019
    // writes them too (2018 writes its agreements and their grantors itself).
    {{"AM", "CONV", "aditivos", "05"}, {"2018", "2019"}},
    // The agreements whose source is their own, with their grantors and
    // amendments.
    {{"AM", "CONV", "maio", "05"}, {"2022", "2021"}},
    // The same agreements, each with a source, as 2020 selects and checks
    // them too (its values leave out the counterpart); December's forecasts
    // of the agreement revenues both years' natures and sources take.
    {{"AM", "CONV", "com_fontes", "05"}, {"2020", "2021", "2022"}},
    {{"AM", "CONV", "dezembro_comum", "12"}, {"2020", "2021", "2019"}},
    // The same agreements without amendments, with their grantors, as 2020
    // writes them too and 2022 and 2021 in the fields their tables take
    // alike (2019's amendments send no number in the file and no record 21:
    // its own golden case).
    {{"AM", "CONV", "convenios", "05"}, {"2019", "2020", "2021", "2022"}},
    // The bank reconciliation: both balances and every kind of open item;
    // every item with its document's number (2024 sends no entry's number
    // in place of a missing one: its own golden case).
    {{"AM", "CONCIBANC", "pendencias", "05"}, {"2026", "2025"}},
    {{"AM", "CONCIBANC", "com_numeros", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CONCIBANC", "sem_conta_bancaria", "05"}, {"2026", "2025", "2024", "2023"}},
    // 2023 and 2022 send, as 2024, an open item without its document's
    // number and log it.
    {{"AM", "CONCIBANC", "sem_numero", "05"}, {"2024", "2023", "2022"}},
    // Every check of an open item, a PIX of a type none of the system's
    // codes, two equal deposits as one item, typographic marks of a
    // description, alike in 2023 and 2024.
    {{"AM", "CONCIBANC", "verificacoes", "05"}, {"2023", "2024"}},
    // Open items of the books and of the statement, each with its number, on
    // an account that has them: alike in every year.
    {{"AM", "CONCIBANC", "livro_e_extrato", "05"}, {"2022", "2026", "2025", "2024", "2023"}},
    // The revenue estimate's updates, the revenue reversals and the laws
    // that alter the budget.
    // The updates of the estimate of the layouts of three-digit sources.
    // 2019 gives a deduction the sources of its own identifier: alike where
    // no two deductions of one nature and kind meet (its golden month).
    {{"AM", "PAREC", "atualizacoes", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "PAREC", "sem_atualizacao", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // Two deductions of one nature and kind, each with its own sources, in
    // every year of these layouts.
    {{"AM", "PAREC", "duas_deducoes", "05"}, {"2019", "2018", "2020", "2021", "2022"}},
    {{"AM", "PAREC", "reducao", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "PAREC", "duas_deducoes", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "PAREC", "codigo_receita_fora_do_padrao", "05"}, {"2026", "2025", "2024", "2023"}},
    // The reversals of a revenue and of a deduction, alike in 2020 and 2019
    // (the advice of each year's agreements: their own golden months).
    {{"AM", "ARC", "estornos", "05"}, {"2020", "2019"}},
    // Two deductions of one nature reversed, each with its own source, in
    // 2019 as in 2020.
    {{"AM", "ARC", "duas_deducoes", "05"}, {"2020", "2019"}},
    {{"AM", "ARC", "estorno_e_deducao", "05"}, {"2026", "2025", "2024", "2023"}},
    // The reversals of two deductions of one nature, each with its own source.
    {{"AM", "ARC", "duas_deducoes", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "ARC", "repasse_sem_exercicio", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "ARC", "sem_estorno", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "LAO", "leis_do_mes", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021"}},
    // 2020 asks no law's PDF: the law without number alike in every year.
    {{"AM", "LAO", "lei_sem_numero", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020"}},
    {{"AM", "LAO", "camara", "05", 2}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // The laws of both kinds, articles as read, in 2018 as in 2019.
    {{"AM", "LAO", "leis_do_mes", "05"}, {"2019", "2018"}},
    // 2019 checks no article: laws without number with whole articles,
    // alike in every year.
    {{"AM", "LAO", "leis_sem_numero", "05"}, {"2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"}},
    // 2018 logs one row for the same error of two lines: one law without
    // number, its article whole, alike in every year.
    {{"AM", "LAO", "lei_sem_numero", "05"}, {"2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"}},
    // The revenue collected: a revenue and a deduction with their sources,
    // a deduction without code, the documents a source must carry, another
    // client base's rows, a month without revenue.
    {{"AM", "REC", "receita_e_deducao", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "REC", "deducao_sem_codigo", "05"}, {"2026", "2025", "2024", "2023"}},
    // Two deductions of one nature, each with its own source.
    {{"AM", "REC", "duas_deducoes", "05"}, {"2026", "2025", "2024", "2023"}},
    // 2023 tells the agreements' rule with its own list (its golden month).
    {{"AM", "REC", "documentos_obrigatorios", "05"}, {"2026", "2024"}},
    {{"AM", "REC", "outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "REC", "sem_receita", "05"}, {"2026", "2025", "2024", "2023"}},
    // Two deductions of one nature collected, each with its own source, in
    // 2020 as in 2021.
    {{"AM", "REC", "duas_deducoes", "05"}, {"2021", "2020"}},
    // The extra-budget payments annulled.
    {{"AM", "AEX", "anulacao", "05"}, {"2026", "2025", "2024", "2023"}},
    // (2023 reports the order without apportionment in its own words: its
    // own golden case.)
    {{"AM", "AEX", "sem_anulacao", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "AEX", "outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023"}},
    // The annulments by the orders' sequence numbers: a month with two, one
    // with a discount; a month without any.
    {{"AM", "AEX", "anulacao", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "AEX", "sem_anulacao", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // An account without a balance account is none of the unpaid
    // commitments': its annulment goes out in every year.
    {{"AM", "AEX", "conta_sem_balco", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // The extra-budget items by the orders' sequence numbers: a code
    // registered without a balance row (each year writes its own record
    // 20). The payment orders by their sequences: an order paid on two
    // days, a month without any; their annulments and a returned advance.
    {{"AM", "EXT", "codigo_novo_sem_saldo", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // The balances' natures on the chamber's and the pension fund's sides,
    // the latter's transfers by their signs, never the previous line's.
    {{"AM", "EXT", "camara", "05", 2, "01"}, {"2021", "2020", "2019", "2018"}},
    {{"AM", "EXT", "instituto", "05", 3, "05"}, {"2021", "2020", "2019", "2018"}},
    {{"AM", "OPS", "duas_datas", "05", 1, "02", -1, 6, 4}, {"2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "OPS", "sem_pagamento", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // The withholdings typed by the revenue's name as written.
    {{"AM", "OPS", "retencoes", "05", 1, "02", -1, 6, 4}, {"2021", "2020", "2019", "2018"}},
    // A withholding whose revenue row is missing goes out as other revenue
    // (no name to type it by); one without its allocation is of neither
    // kind the years split the withholdings into, and stays out.
    {{"AM", "OPS", "retencao_sem_receita", "05", 1, "02", -1, 6, 4}, {"2021", "2022", "2020", "2019", "2018"}},
    {{"AM", "AOP", "anulacoes", "05", 1, "02", -1, 6, 4}, {"2022", "2021"}},
    // The annulled payments and the commitments annulled after their
    // payment, each of their orders once.
    {{"AM", "AOP", "anulacoes", "05", 1, "02", -1, 6, 4}, {"2019", "2018"}},
    {{"AM", "AOP", "pago_e_anulado", "05", 1, "02", -1, 6, 4}, {"2019", "2018"}},
    {{"AM", "AOP", "sem_anulacao", "05"}, {"2022", "2021", "2020"}},
    // An advance on an unpaid commitment of an earlier exercise returned to
    // the commitment's own source.
    {{"AM", "AOP", "devolucao_de_restos", "05", 1, "02", -1, 6, 4}, {"2021", "2022", "2020"}},
    // A budget commitment's payment partly annulled, alike in the years of
    // the suite's own commitment numbers and in the newer ones.
    {{"AM", "AOP", "anulacao_do_orcamento", "05", 1, "02", -1, 6, 4}, {"2020", "2022", "2021", "2019", "2018"}},
    // A commitment of no kind is no annulling one: its annulment goes out; a
    // negative row that names no annulled parcel annuls no order.
    {{"AM", "AOP", "empenho_sem_tipo", "05", 1, "02", -1, 6, 4}, {"2020", "2022", "2021", "2019", "2018"}},
    // The payment orders annulled and the advances returned.
    {{"AM", "AOP", "anulacoes", "05", 1, "02", -1, 6, 4}, {"2026", "2025"}},
    // The annulled withholding whose revenue row is missing: other revenue.
    {{"AM", "AOP", "anulacao_sem_receita", "05", 1, "02", -1, 6, 4}, {"2026", "2025"}},
    {{"AM", "AOP", "sem_anulacao", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "AOP", "devolucao_e_divergencia", "05", 1, "02", -1, 6, 4}, {"2026", "2025"}},
    {{"AM", "AOP", "outra_base", "05", 1, "02", 1, 6, 4}, {"2026", "2025"}},
    {{"AM", "AOP", "conta_outra_base", "05", 1, "02", 1, 6, 4}, {"2026", "2025"}},
    {{"AM", "AOP", "restos", "05", 1, "02", -1, 6, 4}, {"2026", "2025", "2024", "2023"}},
    // The typographic marks of a justification through the fixed table of
    // the ISO-8859-1 years (2024 writes their CP1252 bytes: its own golden).
    {{"AM", "AOP", "justificativa_tipografica", "05", 1, "02", -1, 6, 4}, {"2026", "2025"}},
    // 2023 as 2024 writes them: neither compares the amounts of records 10
    // and 12 nor quotes the justification of an annulment left out. (2023
    // takes an unpaid commitment's CO code from its source in the earlier
    // layout's code: 2024's returned advance of one is its own golden.)
    {{"AM", "AOP", "anulacoes", "05", 1, "02", -1, 6, 4}, {"2024", "2023"}},
    {{"AM", "AOP", "justificativa_tipografica", "05", 1, "02", -1, 6, 4}, {"2024", "2023"}},
    // The cash, the commitments' annulments, the unpaid commitments of
    // earlier years and the liquidations.
    {{"AM", "CAIXA", "movimentos", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CAIXA", "sem_caixa", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CAIXA", "caixa_zerada", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CAIXA", "janeiro", "01"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CAIXA", "conta_outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CAIXA", "detalhe_sem_fonte", "05"}, {"2026", "2025", "2024"}},
    // A posting of two revenue natures counts once, each nature its part.
    {{"AM", "CAIXA", "duas_naturezas", "05"}, {"2026", "2025", "2024"}},
    // Without a cash position the month's movements send nothing, in 2023 as
    // in 2024.
    {{"AM", "CAIXA", "saldo_zerado_com_movimento", "05"}, {"2024", "2023"}},
    // A cash position whose entries have no detail, alike in every year
    // (2022 writes its sources and movements by its own tables).
    {{"AM", "CAIXA", "so_posicao", "05"}, {"2022", "2026", "2025", "2024", "2023", "2021", "2020", "2019", "2018"}},
    // The cash whose sources go in the order they first come, of 2021 and
    // 2020: the month's movements of every kind, a revenue of two natures
    // counted by its parts, a cash without postings, none at all. 2019 and
    // 2018 send a transfer between the exercise's sources and the earlier
    // ones with the kind of a transfer, not "94": their month of their own.
    {{"AM", "CAIXA", "movimentos", "05"}, {"2021", "2020"}},
    {{"AM", "CAIXA", "movimentos", "05"}, {"2019", "2018"}},
    {{"AM", "CAIXA", "duas_naturezas", "05"}, {"2021", "2020", "2019", "2018"}},
    {{"AM", "CAIXA", "caixa_zerada", "05"}, {"2021", "2020", "2019", "2018"}},
    {{"AM", "CAIXA", "so_posicao", "05"}, {"2021", "2020", "2019", "2018"}},
    {{"AM", "CAIXA", "sem_caixa", "05"}, {"2021", "2020", "2019", "2018"}},
    {{"AM", "CUTE", "maio", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AM", "ANL", "anulacao_parcial", "05", 1, "02", -1, 6}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "ANL", "duas_anulacoes", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "ANL", "outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "ANL", "sem_anulacao", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "RSP", "janeiro", "01", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"AM", "RSP", "janeiro_sem_restos", "01"}, {"2026", "2025", "2024"}},
    {{"AM", "RSP", "janeiro_base_nao_gravada", "01", 1, "02", 1}, {"2026", "2025", "2024"}},
    {{"AM", "RSP", "cancelamentos", "05"}, {"2026", "2025", "2024"}},
    {{"AM", "RSP", "cancelamento_fora_da_tabela", "05"}, {"2026", "2025", "2024"}},
    // The payables listed from TCE_RESTOS as it stands: January's balances,
    // creditor and a cancellation; May's cancellations with their checks; a
    // May without movements.
    // The payables as the configuration document lists them, the entity's
    // rows only (a row naming another entity, the chamber's 88 of 2017, is
    // that entity's payable: in this file it would go to the court under
    // the run's body, and again in its own entity's file): January's
    // balances, creditor and a cancellation; May's cancellations, one
    // without source.
    {{"AM", "RSP", "janeiro", "01", 1, "02", -1, 6}, {"2019", "2020", "2018"}},
    {{"AM", "RSP", "maio", "05", 1, "02", -1, 6}, {"2019", "2020", "2018"}},
    // A cancellation booked in two rows that differ only in what the file
    // does not send (their unit): one record 20 of their sum, not two lines
    // alike but for the amount. A cancellation row without source or
    // exercise of its own takes its commitment's (maio's 310 and 77):
    // read alone it would match no listed commitment and be lost.
    {{"AM", "RSP", "cancelamento_em_duas_linhas", "05"}, {"2019", "2020", "2018"}},
    {{"AM", "RSP", "janeiro", "01"}, {"2022", "2021"}},
    {{"AM", "RSP", "cancelamentos", "05"}, {"2022", "2021"}},
    {{"AM", "RSP", "sem_movimento", "05"}, {"2022", "2021"}},
    // A cancellation of one act booked in two rows on two units, which the
    // file does not send: one record 20 of their sum.
    {{"AM", "RSP", "cancelamento_em_duas_linhas", "05"}, {"2022", "2021"}},
    {{"AM", "LQD", "liquidacoes_do_mes", "05"}, {"2026", "2025"}},
    {{"AM", "LQD", "responsavel_por_periodo", "05", 1, "02", -1, 6, 6}, {"2026", "2025"}},
    {{"AM", "LQD", "sem_liquidacao", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // (2024 and 2023 also log a liquidator's CPF that no natural person has:
    // their own golden cases; here the liquidator is one.)
    {{"AM", "LQD", "resto_sem_base", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // (2018 to 2020 send the unpaid commitment 310 after 57, by the suite's
    // integer number: RegrasALQ.PeloNumeroInteiroDoEmpenho and 2020's golden
    // case restos_da_tabela.)
    {{"AM", "ALQ", "anulacoes_do_mes", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021"}},
    // The same month without the unpaid commitment, alike in every year.
    {{"AM", "ALQ", "anulacoes_do_exercicio", "05"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "ALQ", "adiantamento_devolvido", "05", 1, "02", -1, 6, 6}, {"2026", "2025"}},
    // 2024 and 2023 code a returned advance by its liquidation's NUMSUB.
    {{"AM", "ALQ", "adiantamento_devolvido", "05", 1, "02", -1, 6, 6}, {"2024", "2023"}},
    {{"AM", "ALQ", "sem_anulacao", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // A returned advance by its liquidation's NUMSUB and an ordinary
    // annulment, in 2021 as in 2020.
    {{"AM", "ALQ", "adiantamento_devolvido", "05", 1, "02", -1, 6, 6}, {"2021", "2020"}},
    // The walks 2018 takes from 2019: the first of two officers signs a
    // liquidation; a cancellation on a Fundeb source and a month without
    // configuration document; an annulment-type commitment's liquidation.
    {{"AM", "LQD", "dois_liquidantes", "05"}, {"2019", "2018"}},
    {{"AM", "RSP", "fonte_fundeb", "05"}, {"2019", "2018"}},
    {{"AM", "RSP", "sem_documento", "05"}, {"2019", "2018"}},
    {{"AM", "ALQ", "anulacao_da", "05"}, {"2019", "2018"}},
    // The planning instruments the years share: the single account's law
    // missing, a type held twice, the bodies with and without code or
    // manager, the budget law with and without parameters, the units, the
    // revenue and its deductions, the fiscal goals with and without a pension
    // fund, the risks and the collection targets.
    {{"IP", "IDE", "conta_unica_sem_lei"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"IP", "IDE", "tipo_duplicado"}, {"2026", "2025"}},
    // (2024 gives an entity type outside its table, 11 and 10 included, the
    // body type "08" without a log row: its own golden case; 2023 "00" with
    // its log row, as its monthly files do.)
    {{"IP", "ORGAO", "entidades"}, {"2026", "2025"}},
    // (2022 lists every entity, the chamber without a manager too: its own
    // golden case.)
    {{"IP", "ORGAO", "sem_codigo"}, {"2026", "2025"}},
    // Every entity, whatever its managers' terms: the chamber without a
    // manager (logged, empty CPF), the city hall under its manager and a
    // former one, a fund without its court code (logged) whose manager's
    // term has no end.
    {{"IP", "ORGAO", "gestores"}, {"2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "ORGAO", "sem_cpf"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "LOA", "parametros"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"IP", "LOA", "sem_lei"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"IP", "LOA", "sem_data"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"IP", "LOA", "sem_publicacao"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    // (2021 writes the level 2 and the authorisation 1 without parameters:
    // its own golden case.)
    {{"IP", "LOA", "sem_parametros"}, {"2026", "2025", "2024", "2023", "2022", "2020", "2019"}},
    // (2023 reads the units of the cost centres and the body-level ones:
    // its own golden cases.)
    {{"IP", "UOC", "unidades"}, {"2026", "2025", "2024"}},
    {{"IP", "UOC", "sem_nome"}, {"2026", "2025", "2024"}},
    // (2023 sends a revenue whose forecast adds up to zero and names a
    // revenue by its own name only: its own golden cases.)
    {{"IP", "REC", "orcamento"}, {"2026", "2025", "2024"}},
    {{"IP", "REC", "vazio"}, {"2026", "2025", "2024"}},
    {{"IP", "REC", "codigo_fora_padrao"}, {"2026", "2025", "2024", "2023"}},
    {{"IP", "MTFIS", "sem_rpps"}, {"2026", "2025", "2024"}},
    {{"IP", "MTFIS", "com_rpps"}, {"2026", "2025", "2024"}},
    // (2024 reads a risk without description and tests the amounts before
    // rounding them: its own golden cases; 2023 reads it too, but tests the
    // amounts rounded.)
    {{"IP", "RFIS", "riscos"}, {"2026", "2025"}},
    {{"IP", "RFIS", "sem_riscos"}, {"2026", "2025"}},
    {{"IP", "RFIS", "providencia_sem_descricao"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    // One measure without description, which 2018 logs alike (the same
    // message on two lines is one row of its log).
    {{"IP", "RFIS", "uma_providencia_sem_descricao"},
     {"2018", "2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"IP", "MTBIARREC", "previsao"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "MTBIARREC", "sem_previsao"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // The planning considerations of the exercise, none, a long text.
    {{"IP", "CONSID", "planejamento"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "CONSID", "sem_documento"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "CONSID", "texto_longo"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // The program inclusions: the month's laws and none, the units
    // registered in the month, the single treasury account with and without
    // its law, the package's considerations.
    {{"AIP", "INCPRO", "leis_do_mes", "03"}, {"2026", "2025", "2024", "2023", "2022", "2020", "2019"}},
    {{"AIP", "INCPRO", "mes_sem_leis", "05"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AIP", "IUOC", "unidades_do_mes", "03"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AIP", "IUOC", "mes_sem_unidades", "05"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AIP", "INCUTE", "conta_unica", "03"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AIP", "INCUTE", "sem_lei", "03"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AIP", "INCUTE", "sem_data", "03"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AIP", "INCUTE", "sem_conta_unica", "03"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AIP", "CONSID", "inclusoes"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // 2021's units of the budget rows, of a cost centre and the body-level
    // ones, every line ending in 2, one without name; each body's revenue
    // with its own sources, the deductions named by their kind, none; the
    // units registered in the month, the last field 2 (the older layouts'
    // own cases, which 2020 writes alike).
    {{"IP", "UOC", "unidades"}, {"2021", "2020", "2019"}},
    {{"IP", "UOC", "sem_nome"}, {"2021", "2020", "2019"}},
    {{"IP", "REC", "deducoes"}, {"2021", "2020", "2019"}},
    {{"IP", "REC", "sem_previsao"}, {"2021", "2020", "2019"}},
    // The revenue of two bodies, each line with its own sources, and a
    // deduction whose account shares the deducted revenue's body and source,
    // which 2018 sends alike (it takes a deduction's source from the revenue
    // it deducts, the others from the deduction's account: its own cases).
    {{"IP", "REC", "receitas"}, {"2018", "2021", "2020", "2019"}},
    {{"AIP", "IUOC", "unidades_do_mes", "03"}, {"2021", "2020", "2019"}},
    // The files of the planning instruments and inclusions whose older years
    // read the plan module's own tables: the plan's and guidelines' laws, a
    // unit's name of blanks, the budget's lines renumbered, the programs and
    // the actions with their goals, the actions the month's laws included.
    {{"IP", "LPP", "duas_leis"}, {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "LPP", "sem_lei"}, {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "LPP", "sem_data"}, {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "LPP", "sem_publicacao"}, {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "LDO", "lei_diretrizes"}, {"2025", "2024"}},
    {{"IP", "LDO", "sem_lei"}, {"2025", "2024"}},
    {{"IP", "LDO", "sem_data"}, {"2025", "2024"}},
    {{"IP", "LDO", "sem_publicacao"}, {"2025", "2024"}},
    {{"IP", "UOC", "nome_em_branco"}, {"2025", "2024", "2026"}},
    // 2023's and 2022's guidelines laws, every amending law's line the one
    // of the highest number, and their units of the budget rows, of the cost
    // centres and of the bodies.
    {{"IP", "LDO", "lei_diretrizes"}, {"2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "LDO", "sem_dados"}, {"2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "UOC", "unidades"}, {"2023", "2022"}},
    {{"IP", "UOC", "sem_nome"}, {"2023", "2022", "2021", "2020", "2019"}},
    // 2022 compares in the fields its tables take alike: its source is the
    // three-digit one.
    {{"IP", "DSP", "orcamento"}, {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "DSP", "fonte_invalida"}, {"2025", "2024", "2023"}},
    {{"IP", "DSP", "funcional_fora_padrao"}, {"2025", "2024", "2023"}},
    // The budget's lines of 2026, with and without a municipal amendment,
    // compare in the fields the years' tables take alike: the flag is a field
    // of 2026's record 10 only, the three-digit source 2022's record 11.
    {{"IP", "DSP", "orcamento"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // The three-digit source's lineage: one key in three appropriations, a
    // stale number renumbered, a source logged; no appropriation.
    {{"IP", "DSP", "orcamento"}, {"2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "DSP", "sem_dotacao"}, {"2022", "2021", "2020", "2019", "2018"}},
    // The seventeen goals of both columns for the exercise and the two years
    // after it, one without a row, another code left out.
    {{"IP", "MTFIS", "metas"}, {"2022", "2021"}},
    {{"IP", "PRO", "programas"}, {"2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // (2022 logs a missing name once per line that lacks it, as its log
    // keys hold the line, and 2018 the same message once in the file: left
    // to their own cases.)
    {{"IP", "PRO", "sem_nome_objetivo"}, {"2025", "2024", "2023", "2021", "2020", "2019"}},
    // The programs that both modules' lists give alike: 2026 reads the
    // planning module's, the others the plan module's.
    {{"IP", "PRO", "dois_modulos"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "AMP", "acoes_metas"}, {"2025", "2024", "2023", "2022", "2021"}},
    {{"IP", "AMP", "sem_nome"}, {"2025", "2024", "2023", "2022", "2021"}},
    // The actions with the goals that both modules keep alike: 2026 reads
    // the planning module's, the others the plan module's.
    {{"IP", "AMP", "dois_modulos"}, {"2026", "2025", "2024", "2023", "2022", "2021"}},
    {{"AIP", "INCAMP", "leis_do_mes", "03"}, {"2025", "2024", "2023", "2022", "2021"}},
    {{"AIP", "INCAMP", "mes_sem_leis", "05"}, {"2025", "2024", "2023", "2022", "2021"}},
    // The actions of the month's law that both modules keep alike: 2026
    // reads the planning module's, the others the plan module's; its unit of
    // measure is the court's two characters, which every year's width holds.
    {{"AIP", "INCAMP", "dois_modulos", "03"}, {"2026", "2025", "2024", "2023", "2022", "2021"}},
    // The month's law includes one action and again one the initial plan had
    // under its own law: only the first is an inclusion.
    {{"AIP", "INCAMP", "plano_inicial", "03"}, {"2023", "2022", "2021"}},
    // 2020's plan actions in force on 1 January and the month's inclusions
    // of the entity, which every newer year sends alike (2020 sends every
    // action of the plan and every inclusion: its own golden cases).
    {{"IP", "AMP", "plano_em_vigor"}, {"2020", "2026", "2025", "2024", "2023", "2022", "2021", "2019", "2018"}},
    {{"AIP", "INCAMP", "inclusoes_do_mes", "03"}, {"2020", "2026", "2025", "2024", "2023", "2022", "2021", "2019"}},
    // The same month with each group of goals on one line of the plan, which
    // 2018 writes line by line and the newer years summed per group.
    {{"AIP", "INCAMP", "metas_de_uma_linha", "03"},
     {"2018", "2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    // The planning files of 2020's own that 2019 writes alike: the ten goals
    // with their shares of the product, the risks with an amount, every
    // action of the plan, the inclusions without the kind of credit and every
    // inclusion of the entity in each month (2019's unit of measure in 15).
    {{"IP", "MTFIS", "metas"}, {"2020", "2019", "2018"}},
    {{"IP", "MTFIS", "sem_metas"}, {"2020", "2019", "2018"}},
    {{"IP", "RFIS", "riscos"}, {"2020", "2019"}},
    // Risks without an amount of their own: "99;" in every layout, read by
    // the query or not.
    {{"IP", "RFIS", "sem_valor"}, {"2020", "2019", "2026", "2025", "2024", "2023", "2022", "2021", "2018"}},
    {{"IP", "AMP", "todas_as_acoes"}, {"2020", "2019", "2018"}},
    // Nothing of the plan or of the budget: each file is "99;" alone in
    // every layout, as the trial balance's month without lines; no manager
    // in office in the exercise lists no body where the layout asks for one.
    {{"IP", "LPP", "vazio"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "LDO", "vazio"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "UOC", "vazio"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "PRO", "vazio"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "AMP", "vazio"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "DSP", "vazio"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"IP", "ORGAO", "sem_gestor"}, {"2026", "2025"}},
    {{"AIP", "INCPRO", "incluido_e_alterado", "03"}, {"2020", "2019"}},
    {{"AIP", "INCAMP", "todos_os_meses", "03"}, {"2020", "2019"}},
    // The accounting statements: the identification (two client records, the
    // chamber's isolated run, no CNPJ); the statements copied from their
    // sheets: every record type, the isolated kind, a record type or the
    // whole statement missing, sheets of another kind or year. BF's record
    // 10 reads a column each year names its own way (the years' tables):
    // the months without its sheet are alike.
    {{.pacote = "DCASP", .arquivo = "IDE", .caso = "dois_cadcli", .mes = "12", .base = 1, .tipoDCASP = "CONSOLIDADO"},
     {"2026", "2025"}},
    {{.pacote = "DCASP", .arquivo = "IDE", .caso = "isolado_camara", .mes = "12", .entidade = 2, .tipoOrgao = "01",
      .tipoDCASP = "ISOLADO"},
     {"2026", "2025"}},
    {Demonstracao("IDE", "sem_cnpj", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BO", "completo", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BO", "isolado", "ISOLADO"), {"2026", "2025"}},
    {Demonstracao("BO", "sem_registro_50", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BO", "outro_tipo_ou_ano", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BO", "sem_planilhas", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BF", "sem_planilhas", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BF", "sem_registro_10", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BP", "completo", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BP", "isolado_sem_fontes", "ISOLADO"), {"2026", "2025"}},
    {Demonstracao("BP", "sem_registro_70", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("BP", "sem_planilhas", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("DVP", "completo", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("DVP", "isolado_sem_registro_30", "ISOLADO"), {"2026", "2025"}},
    {Demonstracao("DVP", "sem_planilhas", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("DFC", "completo", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("DFC", "sem_registro_100", "CONSOLIDADO"), {"2026", "2025"}},
    {Demonstracao("DFC", "sem_planilhas", "CONSOLIDADO"), {"2026", "2025"}},
    // 2022's identification and its statements, which 2021 writes alike (and
    // 2020, but the budget balance of every phase, whose records it owns): two
    // client records, the isolated run without CNPJ and its advice; the budget
    // balance's every record type by phase, record 20 of every phase; the
    // financial balance's rows that do not add up, unchecked; three record
    // types of the cash flows; the variations of the isolated kind without
    // their last sheet.
    {{.pacote = "DCASP", .arquivo = "IDE", .caso = "dois_cadcli", .mes = "12", .base = 1, .tipoDCASP = "CONSOLIDADO"},
     {"2022", "2021", "2020", "2019", "2018"}},
    {Demonstracao("IDE", "isolado_sem_cnpj", "ISOLADO"), {"2022", "2021", "2020", "2019", "2018"}},
    {Demonstracao("BO", "completo", "CONSOLIDADO"), {"2022", "2021"}},
    {Demonstracao("BO", "so_de_outro_tipo_ou_ano", "CONSOLIDADO"), {"2021", "2022", "2020", "2019"}},
    {Demonstracao("BF", "sem_conferencia", "CONSOLIDADO"), {"2022", "2021", "2020", "2019", "2018"}},
    {Demonstracao("DFC", "tres_registros", "CONSOLIDADO"), {"2022", "2021", "2020"}},
    {Demonstracao("DVP", "isolado_sem_registro_30", "ISOLADO"), {"2022", "2021", "2020", "2019", "2018"}},
    // The payables without cash by the sources of three digits: commitments
    // of 2018 and 2019, which both years send (2022 only those of 2012 to
    // 2019: its own golden case); no inscription, no previous database, the
    // isolated run.
    {Demonstracao("RPSD", "restos_do_tribunal", "CONSOLIDADO", "restos_do_tribunal_2020.sql"), {"2021", "2022"}},
    {Demonstracao("RPSD", "sem_iderp", "CONSOLIDADO", "sem_iderp_2021.sql"), {"2022", "2021", "2020", "2019"}},
    {Demonstracao("RPSD", "sem_base_anterior", "CONSOLIDADO"), {"2022", "2021", "2020", "2019"}},
    {Demonstracao("RPSD", "isolado", "ISOLADO"), {"2022", "2021", "2020", "2019"}},
    // 2020's payables without any court number stored, which 2021 and 2022
    // look for in TCE_RESTOS and 2020 in its settings document: one warning,
    // the suite's own numbers and units, commitments of 2018 and 2019.
    {Demonstracao("RPSD", "sem_restos", "CONSOLIDADO", "consolidado_2019.sql"), {"2020", "2021", "2022", "2019"}},
    // Every sheet of the patrimonial balance but its sources': nothing
    // missing to log, and the last line a surplus's, which ends in every
    // year; amounts that 2024's VL 15 writes as VL 14 does, and assets kept
    // for sale of the biological ones' amount, which 2024 sends first. (2024
    // ends the statements' last line of a source or of another record
    // without its end and logs no missing sheet: its own golden cases; so
    // does 2023, whose amounts are VL 14. 2021 has no biological assets and
    // no lawsuits; 2020 neither the other credits nor the fiscal transfers,
    // but the obligations of sharing out: the fields each takes alike
    // compare.)
    {Demonstracao("BP", "sem_fontes", "CONSOLIDADO"),
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // 2020's own budget balance, patrimonial balance and payables without
    // cash that 2019 writes alike: every record type by phase with the
    // reopened credits and the other debts; the isolated kind without its
    // last sheet; the ten assets and 23 liabilities with the isolated
    // surplus's sources (2019 sends a zero source and leaves out one with
    // journal entries: its own golden cases); the payables numbered from the
    // settings document, in one client base or two, and the isolated run.
    {Demonstracao("BO", "completo", "CONSOLIDADO"), {"2020", "2019", "2018"}},
    {Demonstracao("BO", "isolado_sem_registro_50", "ISOLADO"), {"2020", "2019", "2018"}},
    {Demonstracao("RPSD", "consolidado", "CONSOLIDADO", "consolidado_2019.sql"), {"2020", "2019"}},
    {{.pacote = "DCASP", .arquivo = "RPSD", .caso = "outra_base", .mes = "12", .base = 1,
      .anterior = "consolidado_2019.sql", .tipoDCASP = "CONSOLIDADO"},
     {"2020", "2019"}},
    {Demonstracao("RPSD", "isolado", "ISOLADO", "consolidado_2019.sql"), {"2020", "2019"}},
    // The payables paid without cash availability: the previous exercise's
    // inscription with and without TCE_RESTOS, no previous database, no
    // inscription document, an isolated run.
    {Demonstracao("RPSD", "consolidado", "CONSOLIDADO", "consolidado_2025.sql"), {"2026", "2025", "2024"}},
    {Demonstracao("RPSD", "sem_restos", "CONSOLIDADO", "consolidado_2025.sql"), {"2026", "2025", "2024"}},
    {Demonstracao("RPSD", "sem_base_anterior", "CONSOLIDADO"), {"2026", "2025", "2024"}},
    {Demonstracao("RPSD", "sem_iderp", "CONSOLIDADO", "sem_iderp_2025.sql"), {"2026", "2025", "2024"}},
    {Demonstracao("RPSD", "isolado", "ISOLADO"), {"2026", "2025", "2024"}},
    // The basic registration's items: new and altered ones of a submission,
    // an item without unit, rows of other months, one code twice, a long unit.
    // The works contracts of every entity but a consortium: a consortium's
    // "99;", a month without contracts, one with only a low-value
    // dispensation (the city hall's month needs the window's procurement
    // unit: the 2025 golden cases have it).
    {{"OBRA", "EXEOBRAS", "consorcio", "05"}, {"2026", "2025"}},
    {{"OBRA", "EXEOBRAS", "mes_sem_contratos", "06"}, {"2026", "2025"}},
    {{"OBRA", "EXEOBRAS", "so_baixo_valor", "05"}, {"2026", "2025"}},
    // A tender whose process names its own unit, its contract linked to the
    // works by their keys and by the older ones: records compare in the
    // fields the years' tables take alike (2024's works code is the works'
    // own).
    {{"OBRA", "EXEOBRAS", "unidade_do_processo", "05"}, {"2026", "2025", "2024"}},
    // The checks of the execution file of the layouts that read the
    // contract's process from its works: a bidding's and a dispensation's
    // contract of works dated and signed in May, the bidding's one item lot.
    // 2021 through the same walk, in the fields its tables take alike.
    {{"OBRA", "EXEOBRAS", "um_contrato", "05"}, {"2022", "2023", "2021"}},
    // The opening file's records 10 and the works documents on submission 30:
    // works of three funding sources, a process of two works.
    {{.pacote = "EDITAL", .arquivo = "ABERLIC", .caso = "origem_obra", .mes = "05", .remessa = "30",
      .linkEdital = "https://abadia.mg.gov.br/licitacoes"},
     {"2026", "2025"}},
    {{.pacote = "BASICO", .arquivo = "ITEM", .caso = "sequencia", .mes = "06", .sequencia = "7"}, {"2026", "2025"}},
    {{.pacote = "BASICO", .arquivo = "ITEM", .caso = "sem_unidade", .mes = "06", .sequencia = "7"}, {"2026", "2025"}},
    {{.pacote = "BASICO", .arquivo = "ITEM", .caso = "fora_do_mes", .mes = "06", .sequencia = "7"}, {"2026", "2025"}},
    {{.pacote = "BASICO", .arquivo = "ITEM", .caso = "mesmo_codigo", .mes = "06", .sequencia = "7"}, {"2026", "2025"}},
    {{.pacote = "BASICO", .arquivo = "ITEM", .caso = "sigla_longa", .mes = "06", .sequencia = "7"}, {"2026", "2025"}},
    // The walks of the monthly package, on months with records. The
    // commitments: reinforcements only, another client base's rows, two
    // allocations of a commitment with its contract, a description of another
    // base, a contract without type, a creditor without document, the
    // month's commitments with their creditors and links; records 10, 12 and
    // 30 compare in the fields the years' tables take alike (2023's records
    // 11 too: its CO as it stands).
    {{"AM", "EMP", "so_reforco", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "EMP", "outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "EMP", "duas_fichas", "05", 1, "02", -1, 6}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AM", "EMP", "descricao_outra_base", "05", 1, "02", 1, 6}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}},
    {{"AM", "EMP", "contrato_sem_tipo", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "EMP", "sem_credor", "05"}, {"2026", "2025", "2024"}},
    // The same creditors without document in 2023 to 2018, which send them
    // without a warning: 2023's month.
    {{"AM", "EMP", "credor_sem_documento", "05"}, {"2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "EMP", "empenhos_do_mes", "05", 1, "02", -1, 6}, {"2025", "2026", "2024", "2023", "2022", "2021", "2020", "2019"}},
    // The bidding and agreement month: 2026's check of a congener
    // agreement's instrument type, a field only its table has, leaves the
    // logs. (2024 sends no process number and year for a carona dispensation
    // or a process ratified the year before: the 2026 and 2025 rows. Each
    // year's advice names its own module for an RPPS commitment without
    // type: each year's own golden case.)
    {{"AM", "EMP", "licitacao_e_convenio", "05"},
     {"2026", "2025", "2024"},
     {},
     {{"CONV_CONGE_TP_INSTR", "Tipo de instrumento que fundamenta o repasse"}}},
    {{"AM", "EMP", "licitacao_e_convenio", "05"}, {"2025", "2024"}},
    {{"AM", "EMP", "dispensa_carona", "05"}, {"2026", "2025"}},
    {{"AM", "EMP", "homologacao_anterior", "05", 1, "02", -1, 0, 0, "homologacao_anterior_2025.sql"}, {"2026", "2025"}},
    // The bank accounts: opening and movements, altered and closed ones, a
    // deduction and the cash, parts kept apart, a detail without source,
    // December's, an entry without detail.
    {{"AM", "CTB", "abertura_e_movimentos", "05"}, {"2026", "2025", "2024", "2023"}},
    // (2023 sends the balance of the account closed in March whose detail
    // is open: its own golden month.)
    {{"AM", "CTB", "alteradas_encerradas", "05"}, {"2026", "2025", "2024"}},
    // Only accounts changed, with an agreement or closed: the lines 2022
    // writes as the later years do; 2018's agreement signed in the month
    // and not yet sent alike.
    {{"AM", "CTB", "alteradas_sem_saldo", "05"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "CTB", "deducao_e_caixa", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CTB", "partes_separadas", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CTB", "detalhe_sem_fonte", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CTB", "dezembro", "12"}, {"2026", "2025", "2024", "2023"}},
    // A collecting account of two details of different balances, one with an
    // entry on the balances' start: one record 30 with both details' sums and
    // each record 31's opening before the start, in every year (2023 and
    // 2024 take the later layouts' sum and 2023 their opening).
    {{"AM", "CTB", "agente_duas_fontes", "05"}, {"2026", "2025", "2024", "2023"}},
    // A collecting account of two details of equal balances: record 30
    // sums both, in every year (2023's, 2024's and 2026's distinct rows would
    // count them once).
    {{"AM", "CTB", "agente_saldos_iguais", "05"}, {"2026", "2025", "2024", "2023"}},
    // An account closed before the month with its detail left open: left
    // out with its movement (2023 sends both while the detail is open: its
    // own golden month).
    {{"AM", "CTB", "conta_encerrada", "05"}, {"2024", "2025", "2026"}},
    {{"AM", "CTB", "lancamento_sem_detalhe", "05"}, {"2025", "2026", "2024", "2023"}},
    // Two banks' agencies of one number and an agency typed with its check
    // digit: each opened account at its own agency row, found by its key
    // (2022 to 2018, whose record 10 carries the investment type, from
    // 2022's month).
    {{"AM", "CTB", "agencia_da_conta", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CTB", "agencia_da_conta", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // Check digits typed with two characters and an account longer than
    // its twelve: one character of each digit, the first twelve's digits.
    {{"AM", "CTB", "digitos_longos", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "CTB", "digitos_longos", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // The responsibles of the monthly body file: a term outside the
    // exercise, the manager and the advisory missing, a foreign advisory and
    // one without document, another client base's, the incomplete ones, the
    // chamber's; records 10 and 11 compare in the fields the years' tables
    // take alike, and the checks of the identity card and its issuer, which
    // only 2024's, 2023's and 2022's tables have, leave the logs (2024 also
    // asks for the responsible's registration as a person, 2025 for no
    // manager's telephone, 2023 for the telephone, 2023 and 2022 find the
    // person's supplier by the CPF as typed: their own golden cases). 2021
    // sends no tesoureiro, so the incomplete ones and the chamber's, which
    // have one, are not its rows (its and 2020's month of the persons).
    {{"AM", "ORGAO", "vigencia_fora_do_exercicio", "05"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"},
     {},
     kRGResponsaveis},
    {{"AM", "ORGAO", "sem_responsavel", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}, {}, kRGResponsaveis},
    {{"AM", "ORGAO", "sem_assessoria", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}, {}, kRGResponsaveis},
    {{"AM", "ORGAO", "assessoria_estrangeira", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020"}, {}, kRGResponsaveis},
    {{"AM", "ORGAO", "assessoria_sem_documento", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020"}, {}, kRGResponsaveis},
    {{"AM", "ORGAO", "outra_base", "05", 1, "02", 1}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}, {}, kRGResponsaveis},
    {{"AM", "ORGAO", "responsaveis_incompletos", "05"}, {"2025", "2026", "2024", "2023", "2022"}, {}, kRGResponsaveis},
    {{"AM", "ORGAO", "camara", "05", 2, "01"}, {"2025", "2026", "2024", "2023", "2022"}, {}, kRGResponsaveis},
    // The four types of responsible person of 2021 and 2020: a tesoureiro
    // and a budget's officer neither sent nor checked, terms that begin and
    // end within the month, a CPF typed otherwise than its supplier's.
    {{"AM", "ORGAO", "responsaveis", "05"}, {"2021", "2020", "2019", "2018"}},
    // The advisory's document whatever its supplier's kind, none without a
    // supplier, a term without an end in force: 2019's months, alike in 2018.
    {{"AM", "ORGAO", "assessoria_estrangeira", "05"}, {"2019", "2018"}},
    {{"AM", "ORGAO", "assessoria_sem_fornecedor", "05"}, {"2019", "2018"}},
    {{"AM", "ORGAO", "responsavel_sem_fim", "05"}, {"2019", "2018"}},
    // The monthly identification of 2022, 2021 and 2020: the city hall's CNPJ in
    // the chamber's run, none at all, one line per client base.
    {{"AM", "IDE", "camara", "05", 2, "01"}, {"2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "IDE", "sem_cnpj_prefeitura", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "IDE", "dois_cadcli", "05"}, {"2022", "2021", "2020", "2019", "2018"}},
    // The contracts of a base without the previous unit.
    {{"AM", "CONTRATOS", "base_sem_unidade_anterior", "05"}, {"2025", "2026", "2024", "2023"}},
    // A month of one apostille, its fields alike.
    {{"AM", "CONTRATOS", "apostila_do_mes", "05"},
     {"2022", "2023", "2024", "2025", "2026", "2021", "2020", "2019", "2018"}},
    // The layouts of the execution period as a text: the month's contracts,
    // the processes of earlier exercises, the amendments, apostilles and
    // terminations (one without amendment, one whose amendments meet several
    // allocations and commitments), numbers without digits.
    {.caso = {"AM", "CONTRATOS", "contratos_do_mes", "05"}, .anos = {"2019", "2018"}, .janela = &Orgao_Licitacao_2024},
    {.caso = {.pacote = "AM", .arquivo = "CONTRATOS", .caso = "processos_anteriores", .mes = "05",
              .anterior = "processos_anteriores_2018.sql"},
     .anos = {"2019", "2018"},
     .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "CONTRATOS", "termos", "05"}, .anos = {"2019", "2018"}, .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "CONTRATOS", "numeros_sem_digitos", "05"}, .anos = {"2019", "2018"},
     .janela = &Orgao_Licitacao_2024},
    // A court code cleared in the suite, to a blank or an empty text, is no
    // code: the managing unit by its body and unit, the process by its
    // number, the item by its own code, the allocation's unit by its local
    // code.
    {.caso = {"AM", "CONTRATOS", "codigos_em_branco", "05"}, .anos = {"2019", "2018"},
     .janela = &Orgao_Licitacao_2024},
    // A contract item whose product is gone from the register, as in 2022.
    {.caso = {"AM", "CONTRATOS", "item_sem_cadastro", "05"}, .anos = {"2019", "2018"},
     .janela = &Orgao_Licitacao_2024},
    // The contracts of the layouts without readjustment: those of the month
    // with their items, allocations and signatories, and the amendments,
    // apostilles and terminations.
    {.caso = {"AM", "CONTRATOS", "contratos_do_mes", "05"}, .anos = {"2022", "2021"}, .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "CONTRATOS", "termos", "05"}, .anos = {"2022", "2021"}, .janela = &Orgao_Licitacao_2024},
    // A contract without its signature date: each of its terms of the month
    // names it.
    {.caso = {"AM", "CONTRATOS", "sem_assinatura", "05"},
     .anos = {"2022", "2021", "2020", "2019", "2018"},
     .janela = &Orgao_Licitacao_2024},
    // A contract item whose product is gone from the register: records 11
    // and 21 send the contract item's own code, the one the items list gets.
    {.caso = {"AM", "CONTRATOS", "item_sem_cadastro", "05"},
     .anos = {"2022", "2021", "2020"},
     .janela = &Orgao_Licitacao_2024},
    // The same terms as 2020 writes them too, each publication dated with its
    // amendment (2020 finds it by contract, date and term, the newer years
    // by the amendment).
    {.caso = {"AM", "CONTRATOS", "termos", "05"}, .anos = {"2020", "2021", "2022"}, .janela = &Orgao_Licitacao_2024},
    // The extra-budget movements of the new codes only.
    {{"AM", "EXT", "so_codigos_novos", "05"}, {"2026", "2025", "2024"}},
    // The fleet's plates of two client bases.
    {{"AM", "CVC", "placas_e_bases", "05", 1, "02", 1}, {"2026", "2025", "2024"}},
    // The payments of May, their documents and checks, an account without
    // source, another client base's payments and accounts; record 11
    // compares in the fields the years' tables take alike (2024 also logs
    // the source group 704 it refuses: its month of documents is its own
    // golden case; 2023 does not know a creditor by its foreign document,
    // as the month of documents' creditor 53: with that creditor a person,
    // the month is every year's).
    {{"AM", "OPS", "pagamentos", "05", 1, "02", -1, 6, 4}, {"2026", "2025", "2024"}},
    {{"AM", "OPS", "documentos_e_conferencias", "05"}, {"2026", "2025", "2024"}},
    // The withholdings by their revenue and its extra-budget type, each
    // open: one without a revenue row, or without its allocation, goes out
    // as other revenue.
    {{"AM", "OPS", "retencao_sem_receita", "05", 1, "02", -1, 6, 4}, {"2026", "2025", "2024"}},
    {{"AM", "OPS", "credor_com_cpf", "05"}, {"2026", "2025", "2024", "2023"}},
    {{"AM", "OPS", "conta_sem_fonte", "05"}, {"2026", "2025", "2024", "2023"}},
    // An order without its description, a paid parcel no document settled:
    // both logged by the years whose layouts check them (2023 neither, its
    // month its own golden case).
    {{"AM", "OPS", "ordem_sem_documento", "05", 1, "02", -1, 6, 4}, {"2026", "2025", "2024"}},
    {{"AM", "OPS", "outra_base", "05", 1, "02", 1, 6, 4}, {"2026", "2025", "2024"}},
    {{"AM", "OPS", "conta_outra_base", "05", 1, "02", 1, 6, 4}, {"2026", "2025", "2024"}},
    // The payments, the invoices and the fleet of May as 2025 and 2024 write
    // them alike.
    {{"AM", "OPS", "pagamentos", "05", 1, "02", -1, 6, 4}, {"2025", "2024"}},
    {{"AM", "NTF", "chave_e_restos", "05", 1, "02", -1, 6, 3}, {"2025", "2024"}},
    {{"AM", "CVC", "frota_maio", "05", 1, "02", -1, 6}, {"2025", "2024"}},
    // The fleet of the layouts whose record 40 is the write-off: the
    // entity's registrations, expenses without readings (record 20 compares
    // in the fields the years' tables take alike), a school route and a
    // write-off; the chamber's stay out.
    {{"AM", "CVC", "frota_da_entidade", "05", 1, "02", -1, 6}, {"2023", "2022", "2021", "2020", "2019", "2018"}},
    // The invoices: electronic ones and a booklet's, a key with payables of
    // earlier years, series and consumer invoices, another client base's,
    // each older year's electronic keys; records 10 and 20 compare in the
    // fields the years' tables take alike (2026's foreign issuer, its name
    // and document kind, is a row of its tables only; 2022 does not check a
    // key's digit, so the key that fails it is not its month; 2021's record
    // 20 sends the series of an electronic invoice too; the layouts up to
    // 2023 read the issuer's tax number alone, so a foreign supplier's
    // month is not theirs).
    {{"AM", "NTF", "nfe_e_talao", "05", 1, "02", -1, 6}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "NTF", "chave_e_restos", "05", 1, "02", -1, 6, 3}, {"2026", "2025", "2024"}},
    {{"AM", "NTF", "series_e_nfce", "05", 1, "02", -1, 6}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "NTF", "outra_base", "05", 1, "02", 1, 6}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "NTF", "nfe_e_talao", "05", 1, "02", -1, 6}, {"2025", "2026", "2024", "2023"}},
    {{"AM", "NTF", "chaves_da_nfe", "05", 1, "02", -1, 6}, {"2024", "2025", "2026", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // Two invoices alike but for their municipal keys: each keeps its own
    // liquidations in every year.
    {{"AM", "NTF", "chaves_municipais", "05", 1, "02", -1, 6},
     {"2024", "2025", "2026", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // A state is its abbreviation exactly as typed: in lower case it is no
    // state's, so an electronic key's state differs from it (code 0); a
    // postal code is its digits, one of marks alone is none.
    {{"AM", "NTF", "uf_e_cep", "05", 1, "02", -1, 6},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // A month without payments or invoices: the empty-file record.
    {{"AM", "OPS", "sem_pagamento", "05"}, {"2024", "2023"}},
    {{"AM", "NTF", "sem_nota", "05"}, {"2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // 2020's invoices of May through 2019 and 2018, the database holding an
    // entity of code 0: none of the three writes an item (11).
    {{"AM", "NTF", "notas_do_mes", "05", 1, "02", -1, 6}, {"2020", "2019", "2018"}},
    // 2023's invoices of a foreign supplier without a tax number through the
    // older years: no document in records 10 and 20 nor in the captions
    // (2018's log keeps a text once, whatever its line: its own case).
    {{"AM", "NTF", "fornecedor_estrangeiro", "05", 1, "02", -1, 6, 3}, {"2023", "2022", "2021", "2020", "2019"}},
    // The budget's alterations: a supplementation, an incorporation with its
    // revenue, decrees of two sources and a short justification, each
    // year's supplementation; record 10 compares in the fields the years'
    // tables take alike, and the checks of the decree's publication, which
    // 2024's and 2023's tables have not, leave the logs. (2024 and 2023
    // check no incorporated entity and give a reopened credit the surplus;
    // 2026 writes record 12's kind of alteration for a LAO only; 2023 writes
    // record 12 for every decree, its law among LAO, LOA and AOP: their own
    // golden cases.)
    {{"AM", "AOC", "suplementacao", "05"}, {"2026", "2025", "2024"}, {}, kPublicacaoDecreto},
    {{"AM", "AOC", "incorporada_com_receita", "05"}, {"2026", "2025", "2024"}, {}, kPublicacaoDecreto},
    {{"AM", "AOC", "fontes_justificativa_curta", "05"}, {"2026", "2025", "2024"}, {}, kPublicacaoDecreto},
    {{"AM", "AOC", "suplementacao", "05"}, {"2025", "2026", "2024"}, {}, kPublicacaoDecreto},
    // Two laws of the decree's number and date: every year of the walk
    // takes the number and the kind of one law.
    {{"AM", "AOC", "lei_em_duas_linhas", "05"}, {"2025", "2026", "2024", "2023"}, {}, kPublicacaoDecreto},
    {{"AM", "AOC", "suplementacao", "05"}, {"2024", "2025", "2026", "2023"}, {}, kPublicacaoDecreto},
    // A credit operation's contract signed on the null date: its signature
    // logged as missing in every year of the shared walk.
    {{"AM", "AOC", "contrato_data_nula", "05"}, {"2024", "2025", "2026", "2023"}, {}, kPublicacaoDecreto},
    // A decree registered twice with two publications is one decree in the
    // years whose record 10 sends none.
    {{"AM", "AOC", "decreto_duas_vezes", "05"}, {"2024", "2023"}},
    // The years whose record 10 sends the publication send such a decree
    // once too, with its earliest publication.
    {{"AM", "AOC", "decreto_duas_publicacoes", "05"}, {"2025", "2026"}},
    // (A decree's law is one with a number, "S/N" law 0 by its digits, in
    // 2024 only: 2023 reads no number in "S/N", its own golden case.)
    // The decrees of the three-character sources: a transposition under a
    // law both layouts find; the justification is 2022's only.
    {{"AM", "AOC", "lei_pelo_numero", "05"},
     {"2022", "2021"},
     {},
     {{"justificativa", "(11) JUSTIFICATIVA DO DECRETO"}}},
    // The chamber sends no decree, in 2019 as in 2020.
    {{"AM", "AOC", "camara", "05", 2, "01"}, {"2020", "2019", "2018"}},
    // A decree without number adding to one account, nothing reduced: 2018's
    // single record 14 compares with the credit added of the newer layouts
    // in the fields both take alike.
    {{"AM", "AOC", "credito_acrescido", "05"},
     {"2018", "2019", "2020", "2021", "2022"},
     {},
     {{"justificativa", "(11) JUSTIFICATIVA DO DECRETO"}}},
    // 2020 asks no decree's PDF: a decree without number, its credit added
    // and the one it reduces, alike in the four years (2019's origins of
    // revenue excess are 2020's).
    {{"AM", "AOC", "decreto_sem_numero", "05"},
     {"2020", "2022", "2021", "2019"},
     {},
     {{"justificativa", "(11) JUSTIFICATIVA DO DECRETO"}}},
    // The agreements granted: the renderings of accounts of the previous
    // exercise's database and of another client base's with the measures
    // started in the month, each year's rendering of this exercise; the
    // records compare in the fields the years' tables take alike, and 2026's
    // checks of the instrument type, which only its tables have, leave the
    // logs. (2024 reads record 31's account from the cheques and names its
    // checks otherwise, and writes none for a payment without a cheque:
    // the months of instalments are each year's own golden cases.)
    {{"AM", "CONGE", "outra_base", "05", 1, "02", 1, 0, 0, "outra_base_2025.sql"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020"},
     {},
     kInstrumentoConge},
    {{"AM", "CONGE", "sem_base_anterior", "05"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019"}, {}, kInstrumentoConge},
    // The instruments, amendments (a term of letters among them), instalments
    // with their accounts, renderings and measures of a month whose previous
    // exercise's database is missing, as 2020 writes them too (2019 never
    // reads that database).
    {{"AM", "CONGE", "maio", "05"}, {"2019", "2020"}},
    // The instruments and amendments of a month without instalments,
    // renderings or measures, as every year writes them (2018 sends no
    // other records).
    {{"AM", "CONGE", "instrumentos", "05"},
     {"2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"},
     {},
     kInstrumentoConge},
    // The same month with an instrument sent in May without any
    // beneficiary: written all the same, its beneficiary's fields empty.
    {{"AM", "CONGE", "sem_beneficiario", "05"},
     {"2018", "2019", "2020", "2021", "2022", "2023", "2024", "2025", "2026"},
     {},
     kInstrumentoConge},
    // The layouts whose amendment keeps the agreement's own counterpart: the
    // month of instruments, amendments, instalments with their accounts,
    // renderings of both databases and measures.
    {{.pacote = "AM", .arquivo = "CONGE", .caso = "maio", .mes = "05", .anterior = "maio_2021.sql"}, {"2022", "2021"}},
    // The same layouts' instruments, amendments, renderings of both
    // databases and measures of a month without instalments paid, as 2020
    // writes them too (its instalments, each with its account: its own golden
    // case).
    {{.pacote = "AM", .arquivo = "CONGE", .caso = "sem_repasse", .mes = "05", .anterior = "maio_2019.sql"},
     {"2020", "2021", "2022"}},
    {{"AM", "CONGE", "sem_base_anterior", "05"}, {"2025", "2026", "2024"}, {}, kInstrumentoConge},
    // A rendering whose analyst and whose dates of a result 3 and an
    // extension 1 are missing: the analyst's checks first in every year but
    // 2025 (its own golden case) and 2026 (the instrument type's).
    {{"AM", "CONGE", "prestacao_sem_datas", "05"}, {"2024", "2023", "2022", "2021", "2020", "2019"}},
    // The same rendering with no supplier row for its analyst: written all
    // the same, the analyst's checks logged.
    {{"AM", "CONGE", "prestacao_sem_analista", "05"}, {"2024", "2023", "2022", "2021", "2020", "2019"}},
    // The complementary LRF data: the chamber's publication of the fiscal
    // management report with its link, in the fields the years' tables take
    // alike. (Each year's advice names its own module, so the months whose
    // data or publications lack a field are each year's own golden cases.)
    {{"AM", "DCLRF", "camara", "02", 2, "01"}, {"2026", "2025", "2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    // 2024's months of the data with their measures, the credit operations
    // and the publications, as 2023 writes them too (its personnel expenses
    // not executed in the budget: its own golden months). 2022 takes the
    // months whose log names no module.
    {{"AM", "DCLRF", "fevereiro", "02"}, {"2024", "2023"}},
    {{"AM", "DCLRF", "janeiro", "01"}, {"2024", "2023", "2022", "2021", "2020", "2019", "2018"}},
    {{"AM", "DCLRF", "dezembro", "12"}, {"2024", "2023"}},
    {{"AM", "DCLRF", "outro_orgao", "02", 1, "05"}, {"2024", "2023", "2022", "2021", "2020", "2019"}},
    // The trial balance of the data module's base: January on the exercise
    // of the trial-balance tests, the event run current, a detail without
    // its surplus attribute (the closing month's event version is each
    // year's: its own golden cases).
    {{"BALANCETE", "BALANCETE", "janeiro", "01"}, {"2025", "2026", "2024", "2023", "2022"}, &Exercicio_Balancete},
    // A month without any balance: "99;", the event run reported by the
    // years that check it and alike (the others: their own golden months).
    {{"BALANCETE", "BALANCETE", "sem_saldos", "07"}, {"2025", "2026"}, &Exercicio_Balancete},
    // January on the accounts that every year writes alike, 2021 with them.
    {{"BALANCETE", "BALANCETE", "contas_comuns", "01"},
     {"2021", "2022", "2023", "2024", "2025", "2026", "2020", "2019", "2018"},
     &Exercicio_Balancete_Contas_Comuns},
    // The unpaid commitments' detail of the layouts without CO parts: units
    // and number of the exercise's commitment and of an earlier one whose
    // configuration is missing, told once.
    {{.pacote = "BALANCETE", .arquivo = "BALANCETE", .caso = "empenhos", .mes = "01", .tamanhoEmp = 6},
     {"2020", "2021", "2019", "2018"},
     &Exercicio_Balancete_Empenhos},
    // The works' situations of June.
    {{"OBRA", "CADOBRAS", "so_situacoes", "06"}, {"2026", "2025", "2024", "2023"}},
    // An engineer's start on a works of a 2022 contract, by the sequence
    // numbers and by the keys: the inspectors' record every layout writes.
    {{"OBRA", "CADOBRAS", "fiscais", "05"}, {"2022", "2023", "2024", "2025", "2026", "2021", "2020"}},
    // Two measurements of one works, kind and sequence, with their photos:
    // the measurements' walk 2020 shares.
    {{"OBRA", "CADOBRAS", "fotos_repetidas", "05"}, {"2021", "2020"}},
    // The works' own situations, a stoppage of reason 99 with the works'
    // justification, and measurements with their photos.
    {{"OBRA", "CADOBRAS", "obras", "05"}, {"2022", "2021"}},
    // The works tender file of the layouts that send none: a month with a
    // works contract of a competitive process gives "99;" all the same.
    {{"OBRA", "LICOBRAS", "contratos", "05"}, {"2024", "2023", "2022", "2021", "2020"}},
    // The works inspectors registered or sent in May, the CPF right after
    // the record type; one on another entity's works only is not sent.
    {{"OBRA", "PESSOA", "fiscais", "05"}, {"2023", "2022", "2021", "2020"}},
    {{"OBRA", "PESSOA", "fiscais", "05"}, {"2020", "2021", "2022", "2023"}},
    // The procurement package's participants, homologations and
    // dispensations as 2026 and 2025 write them, in the fields their tables
    // take alike (2024 sends these files in its monthly package).
    {{"EDITAL", "PARTLIC", "participantes", "05"}, {"2026", "2025"}},
    {{"EDITAL", "PARTLIC", "participantes", "05"}, {"2025", "2026"}},
    {{"EDITAL", "HOMOLIC", "homologacao", "05"}, {"2026", "2025"}},
    {{"EDITAL", "HOMOLIC", "homologacao", "05"}, {"2025", "2026"}},
    {{.pacote = "EDITAL", .arquivo = "DISPENSA", .caso = "processos", .mes = "05",
      .linkEdital = "https://abadia.mg.gov.br/licitacoes"},
     {"2026", "2025"}},
    // The judgement of a process by batch whose two batches have different
    // winners (elsewhere 2025 writes a discount process's items otherwise;
    // 2024 writes its judgement itself).
    {{.pacote = "EDITAL", .arquivo = "JULGLIC", .caso = "dois_lotes", .mes = "05", .remessa = "51"}, {"2026", "2025"}},
    // The qualification of a company before the judgement and of a winner
    // after it, with partners and certificates, under the entity's
    // procurement body; the checks (2024 also sends a bidder that qualified
    // without winning and words its checks without the process).
    {{.pacote = "EDITAL", .arquivo = "HABLIC", .caso = "habilitacao", .mes = "05", .remessa = "100"},
     {"2026", "2025"},
     {},
     {},
     {},
     &Orgao_Licitacao_2026},
    {{.pacote = "EDITAL", .arquivo = "HABLIC", .caso = "verificacoes", .mes = "05", .remessa = "101"}, {"2026", "2025"}},
    // 2024's month of one company winner with nothing missing through the
    // procurement package of the newer years and 2023's monthly package
    // (elsewhere 2024 also sends bidders that qualified without winning;
    // 2026 and 2025 ask for the partners of every process of the package;
    // 2023 checks the qualification date and sends a company's partners'
    // registrations one record each, as 2022, whose record 11 also sends
    // the supplier's document type).
    {{"AM", "HABLIC", "habilitacao_completa", "05"},
     {"2024", "2026", "2025", "2023", "2022", "2021"},
     Mes_Com_Remessa("HABLIC", "habilitacao_completa"),
     {},
     kLicitacaoNoEdital},
    // 2024's month of one adhesion through the procurement package of the
    // newer years, its term stored (elsewhere 2024 dates the notice of
    // intent by a publication of any kind and sends a rectification
    // without its kind as "X"; 2026 and 2025 check the term).
    {{"AM", "REGADESAO", "adesao_unica", "05"},
     {"2024", "2026", "2025"},
     Mes_Com_Remessa("REGADESAO", "adesao_unica"),
     {},
     kLicitacaoNoEdital,
     &Orgao_Licitacao_2024},
    // The procurement rules: decrees, a rule of article 20, one without
    // publication (2024 sends them in its monthly package).
    {{"EDITAL", "REGLIC", "decretos", "05"}, {"2026", "2025"}},
    // The decrees of ratified processes none of which came by adhesion,
    // in the monthly package of 2024, 2023 and 2022 too (elsewhere they leave out
    // the processes not ratified and send no art. 20 norm).
    {{"EDITAL", "REGLIC", "homologados", "05"},
     {"2026", "2025", "2024", "2023", "2022", "2021", "2020"},
     {},
     {},
     kLicitacaoNoAM2024a2021},
    // 2022's May of the tenders through 2021: a works competition of two
    // batches, its two works each under both budget functions of its items,
    // one with a further address of a short latitude, the other a service
    // without description, public asset or postal code; a reverse auction
    // rectified before its notice in a regional paper, without its second
    // notice of May, which 2022 does not read (elsewhere 2021 sends every
    // notice of the month, 2022 the first alone). Not 2020, which joins a
    // process's works by its suite number, takes their functions from the
    // budget lines foreseen for it and sends a works' own location alone,
    // as degrees, minutes and seconds; nor 2023, which takes a globally
    // priced process's batch from its batches, the registration type of a
    // rectification from the process's court field, and writes and checks
    // the coordinates without their sign.
    {.caso = {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras", .mes = "05",
              .linkEdital = "https://abadia.mg.gov.br/licitacoes"},
     .anos = {"2022", "2021"},
     .preparo = Primeira_Publicacao_Do_Mes},
    // The same May with one item's allocation from the suite's balance,
    // which comes first for that item's batch alone (0001 under 10/301,
    // 0002 still under its item's 12/361).
    {.caso = {.pacote = "EDITAL", .arquivo = "RALIC", .caso = "obras_ficha_do_saldo", .mes = "05",
              .linkEdital = "https://abadia.mg.gov.br/licitacoes"},
     .anos = {"2022", "2021"},
     .preparo = Ficha_Do_Saldo},
    // 2021's May of the waivers through 2020, a body and unit taken
    // together: one with a body but no unit, a court number cut to twelve,
    // two whose terms would take one name. Not 2022 and 2023, which take the
    // body and the unit apart (and 2023 checks the justification and the
    // reason).
    {.caso = {.pacote = "EDITAL", .arquivo = "REDISPI", .caso = "responsaveis", .mes = "05",
              .linkEdital = "https://abadia.mg.gov.br/licitacoes"},
     .anos = {"2021", "2020"},
     .janela = &Orgao_Licitacao_Edital_2021},
    // The openings of the month's processes without record 16 (2022's has
    // the amount and the source in three characters).
    {.caso = {.pacote = "AM", .arquivo = "ABERLIC", .caso = "leilao", .mes = "05"},
     .anos = {"2023", "2022"},
     .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "ABERLIC", "sem_processos", "05"}, .anos = {"2023", "2022"}, .janela = &Orgao_Licitacao_2024},
    // Two winning companies with their partners and checks (2022's record
    // 11 also sends the supplier's document type; elsewhere 2023 logs a
    // blank qualification date).
    {.caso = {"AM", "HABLIC", "verificacoes", "05"}, .anos = {"2023", "2022", "2021"}, .janela = &Orgao_Licitacao_2024},
    // The phase responsibles and commission members of the month's
    // processes (2022 leaves out a process the month brings by its
    // rectification alone: none here).
    {.caso = {.pacote = "AM", .arquivo = "RESPLIC", .caso = "responsaveis", .mes = "05",
              .anterior = "responsaveis_2022.sql"},
     .anos = {"2023", "2022", "2021", "2020"},
     .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "RESPLIC", "so_tipo_10", "05"}, .anos = {"2023", "2022", "2021", "2020"},
     .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "RESPLIC", "so_comissao", "05"}, .anos = {"2023", "2022", "2021", "2020"},
     .janela = &Orgao_Licitacao_2024},
    // The judgement of 2022's month: each process's final prices followed by
    // its judgement, the discounts, works by the lowest global price, a
    // ratification of 2021 without body (2021 sends the lote of a process
    // judged by lote only, none of them here).
    {.caso = {.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05",
              .anterior = "julgamento_2021.sql"},
     .anos = {"2022", "2021"},
     .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "JULGLIC", "sem_processos", "05"}, .anos = {"2022", "2021"}, .janela = &Orgao_Licitacao_2024},
    // 2020's judgement month with every process's body and unit given or
    // both missing and no item in a lote of a process judged by item: the
    // walk alike in the three years (2020's lote is the item's own, its body
    // and unit both replaced when either is missing, and it writes record
    // 30 for an entity of code 0: none here).
    {.caso = {.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento_comum", .mes = "05",
              .anterior = "julgamento_2019.sql"},
     .anos = {"2020", "2021", "2022"},
     .janela = &Orgao_Licitacao_2024},
    // The same month with 52 alone of a procurement kind, every process
    // released: a company's two items, their discounts and the judgement,
    // alike in the five years.
    {.caso = {.pacote = "AM", .arquivo = "JULGLIC", .caso = "um_processo", .mes = "05",
              .anterior = "julgamento_2019.sql"},
     .anos = {"2020", "2019", "2018", "2021", "2022"},
     .preparo = Compras_Liberadas("JULGLIC", "um_processo"),
     .janela = &Orgao_Licitacao_2024},
    // The waivers of 2022's month: by item with its own responsibles, by
    // public call and lote, works waivers, a winner without registration
    // (2021 sends the lote of the process by lote in records 13, 15 and 20).
    {.caso = {"AM", "DISPENSA", "dispensas", "05"}, .anos = {"2022", "2021"}, .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "DISPENSA", "sem_dispensas", "05"}, .anos = {"2022", "2021"}, .janela = &Orgao_Licitacao_2024},
    // 2020's month of one waiver by item, its items in no lote and on one
    // budget line, only phase-1 responsibles: the walk alike in the three
    // years (2020's responsibles are those of every phase, its allocations
    // the planned budget lines and its lines' lote the item's own), and the
    // records of the 12-character walk of 2019 and 2018 alike in the fields
    // their tables take, the process released.
    {.caso = {"AM", "DISPENSA", "dispensas_comum", "05"},
     .anos = {"2020", "2021", "2022", "2019", "2018"},
     .preparo = Compras_Liberadas("DISPENSA", "dispensas_comum"),
     .janela = &Orgao_Licitacao_2024},
    // The monthly package's decrees, 2023's to 2020's as 2024's.
    {{"AM", "REGLIC", "decretos", "05"}, {"2024", "2023", "2022", "2021", "2020"}},
    // 2020's decree of the month and empty record 20 of the entity of code 0
    // through 2019 and 2022 (elsewhere 2019 also sends the decrees of the
    // processes that came by adhesion; 2022's record 20 has no subcontracting
    // percentage; 2018's layout has no record 20).
    {{"AM", "REGLIC", "norma_me_epp", "05"}, {"2020", "2019", "2022"}},
    // 2019's decrees of May, one of a process that came by adhesion, one of
    // two processes, April's left out, through 2018; and the chamber's none.
    {{"AM", "REGLIC", "decretos", "05"}, {"2019", "2018"}},
    {{"AM", "REGLIC", "camara", "05", 2}, {"2019", "2018"}},
    // 2019's openings through 2018, every process released: a process by
    // batch with its body but no unit, its documents due after the month, a
    // card of two equal foreseen amounts, an invitation for works with two
    // contracts of different regimes; a price registration that came by
    // adhesion, works without regime, ratified in 2018 (its body of that
    // database).
    {.caso = {"AM", "ABERLIC", "lotes_previstos", "05"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("ABERLIC", "lotes_previstos"),
     .janela = &Orgao_Licitacao_2026},
    {.caso = {.pacote = "AM", .arquivo = "ABERLIC", .caso = "adesao_obras", .mes = "05",
              .anterior = "adesao_obras_2018.sql"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("ABERLIC", "adesao_obras"),
     .janela = &Orgao_Licitacao_2026},
    {{"EDITAL", "REGLIC", "norma_art20", "05"}, {"2026", "2025"}},
    {{"EDITAL", "REGLIC", "norma_sem_publicacao", "05"}, {"2026", "2025"}},
    // 2024's months of participants and opinions through the procurement
    // package of the newer years, whose submission control carries the
    // month's processes judged first, and through 2023's monthly package,
    // which knows the processes' modalities by their own text (elsewhere
    // 2026 and 2025 send what the control carries whatever the month, 2025
    // the opinions in the homologation package only).
    {{"AM", "PARTLIC", "participantes", "05"},
     {"2024", "2026", "2025", "2023"},
     Mes_Com_Remessa("PARTLIC", "participantes"),
     {},
     kLicitacaoNoEdital},
    {{.pacote = "AM", .arquivo = "PARELIC", .caso = "pareceres", .mes = "05", .anterior = "pareceres_2023.sql"},
     {"2024", "2026", "2025", "2023"},
     Mes_Com_Remessa("PARELIC", "pareceres"),
     {},
     kLicitacaoNoEdital,
     &Orgao_Licitacao_2024},
    // 2019's homologations, opinions, adhesions and waivers through 2018,
    // every process released to purchasing (elsewhere 2018 leaves out a
    // process that is not): the winners summed per price with one contract
    // each, a price registration without adjudication, the bodies of 2018's
    // database; an adhesion without a responsible of type 01 sent with its
    // CPF missing; the waivers' responsibles of their own sessions, their
    // allocations summed per classification, a public call's accredited
    // parties.
    {.caso = {.pacote = "AM", .arquivo = "HOMOLIC", .caso = "homologacao", .mes = "05",
              .anterior = "homologacao_2018.sql"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("HOMOLIC", "homologacao"),
     .janela = &Orgao_Licitacao_2024},
    // 2019's responsibles and commission members through 2018 and 2023 to
    // 2020, every process released, none by adhesion (2018 asks a trading
    // session that came by adhesion for its auctioneer too): the kinds each
    // process misses, a kind 0 not written, two sessions without an
    // auctioneer, a member without act nor end of validity; the body and
    // unit of a works process of 2018 without body from that year's
    // database, by each year's rule. (2024 reads the modality from its
    // table, which this month leaves empty; 2026 and 2025 take no phase
    // type 06 nor 07.)
    {.caso = {.pacote = "AM", .arquivo = "RESPLIC", .caso = "sem_adesao", .mes = "05",
              .anterior = "responsaveis_2018.sql"},
     .anos = {"2019", "2018", "2023", "2022", "2021", "2020"},
     .preparo = Compras_Liberadas("RESPLIC", "sem_adesao"),
     .janela = &Orgao_Licitacao_2026},
    // The same month with two processes of one number in the suite (000050
    // of May and the price taking of 2012): each process's lines together
    // and its missing kinds told once, in every year.
    {.caso = {.pacote = "AM", .arquivo = "RESPLIC", .caso = "mesmo_numero", .mes = "05",
              .anterior = "responsaveis_2018.sql"},
     .anos = {"2019", "2018", "2023", "2022", "2021", "2020"},
     .preparo = Compras_Liberadas("RESPLIC", "mesmo_numero"),
     .janela = &Orgao_Licitacao_2026},
    {.caso = {"AM", "RESPLIC", "so_comissao", "05"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("RESPLIC", "so_comissao"),
     .janela = &Orgao_Licitacao_2026},
    // 2019's qualification month through 2018, every process released: a
    // company qualified by its win in another process, partners of differing
    // registrations, a single partner of another participation than 3, no
    // entity of code 0 (2018's layout has no record 20; each supplier in one
    // process: 2018's log keeps one row of a message the file repeats).
    {.caso = {"AM", "HABLIC", "sem_entidade_zero", "05"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("HABLIC", "sem_entidade_zero"),
     .janela = &Orgao_Licitacao_2026},
    // 2024's month without a process but an entity row of code 0: the
    // credentialing record 20 of empty values and its six log rows, alike in
    // 2022, 2020 and 2019 (2018's layout has none). (2020 qualifies a bidder by a win in the row's
    // own process and writes a company once per registration of its
    // partners, 2019 and 2018 by a win in any process of the month and once;
    // 2018 to 2020 warn of each blank certificate field, 2024 of none: no
    // month of bidders is alike in the four.)
    {{"AM", "HABLIC", "reservado", "05"}, {"2024", "2022", "2020", "2019"}},
    // 2020's month of one person's qualification with her three
    // certificates, every process released: her record 10 alone, alike in
    // 2019 and 2018.
    {.caso = {"AM", "HABLIC", "uma_pessoa", "05"},
     .anos = {"2020", "2019", "2018"},
     .preparo = Compras_Liberadas("HABLIC", "uma_pessoa"),
     .janela = &Orgao_Licitacao_2026},
    // 2019's judgements through 2018, every process released: two
    // processes with a discount by lote, the last one's record 40 after the
    // discounts; the layout's record 30 of the entity of code 0.
    {.caso = {.pacote = "AM", .arquivo = "JULGLIC", .caso = "julgamento", .mes = "05",
              .anterior = "julgamento_2018.sql"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("JULGLIC", "julgamento"),
     .janela = &Orgao_Licitacao_2024},
    // The layout's record 30 of empty values of the entity of code 0, alike
    // in 2020 and 2022 (2021 and 2018 write no record 30); and HOMOLIC's,
    // 2020's and 2022's.
    {.caso = {"AM", "JULGLIC", "entidade_zero", "05"},
     .anos = {"2019", "2020", "2022"},
     .preparo = Compras_Liberadas("JULGLIC", "entidade_zero"),
     .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "HOMOLIC", "entidade_zero", "05"}, .anos = {"2020", "2022"}, .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "PARELIC", "pareceres", "05"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("PARELIC", "pareceres"),
     .janela = &Orgao_Licitacao_2024},
    {.caso = {.pacote = "AM", .arquivo = "REGADESAO", .caso = "adesoes", .mes = "05", .anterior = "adesoes_2018.sql"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("REGADESAO", "adesoes"),
     .janela = &Orgao_Licitacao_2024},
    {.caso = {.pacote = "AM", .arquivo = "REGADESAO", .caso = "sem_responsavel", .mes = "05",
              .anterior = "adesoes_2018.sql"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("REGADESAO", "sem_responsavel"),
     .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "DISPENSA", "dispensas", "05"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("DISPENSA", "dispensas"),
     .janela = &Orgao_Licitacao_2024},
    {.caso = {"AM", "DISPENSA", "chamada_publica", "05"},
     .anos = {"2019", "2018"},
     .preparo = Compras_Liberadas("DISPENSA", "chamada_publica"),
     .janela = &Orgao_Licitacao_2024},
};

// A walk shared under different field tables writes different lines by
// design. Two years' files of one court file then compare record type by
// record type (a line's first field is its type): a record that both years'
// tables describe, and whose tables differ, compares only the fields that
// both tables have with the same name, kind, width and value function, each
// at its own table's position, and its line end; every other line compares
// byte for byte. The lines pair in order: one more or less is a difference.
// The log rows compare byte for byte but for the checks a row names of a
// field that only one of the two years' tables has (Sem_Logs_De_Campo).
QStringList Diferencas_Comuns(const QByteArray& primeiro, const QByteArray& outro,
                              const std::vector<TTabelaRegistro>& tabelasPrimeiro,
                              const std::vector<TTabelaRegistro>& tabelasOutro)
{
    const auto tabela = [](const std::vector<TTabelaRegistro>& tabelas, const QByteArray& tipo) {
        const auto it = std::find_if(tabelas.begin(), tabelas.end(),
                                     [&](const TTabelaRegistro& t) { return t.registro == QLatin1String(tipo); });
        return it == tabelas.end() ? nullptr : &*it;
    };
    // A line without its end, and its end.
    const auto corta = [](const QByteArray& linha) {
        const qsizetype fim = linha.endsWith('\r') ? linha.size() - 1 : linha.size();
        return std::pair{linha.left(fim), linha.mid(fim)};
    };
    const QList<QByteArray> a = primeiro.split('\n'), b = outro.split('\n');
    QStringList d;
    if (a.size() != b.size())
        d << QStringLiteral("%1 lines against %2").arg(a.size()).arg(b.size());
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        const QString onde = QStringLiteral("line %1").arg(i + 1);
        const auto [corpoA, fimA] = corta(a[i]);
        const auto [corpoB, fimB] = corta(b[i]);
        const QList<QByteArray> camposA = corpoA.split(';'), camposB = corpoB.split(';');
        const TTabelaRegistro* ta = tabela(tabelasPrimeiro, camposA[0]);
        const TTabelaRegistro* tb = tabela(tabelasOutro, camposB[0]);
        if (camposA[0] != camposB[0] || !ta || !tb || Diferencas_Campos({*ta}, {*tb}).isEmpty()) {
            if (corpoA != corpoB)
                d << onde + QStringLiteral(": ") + QString::fromLatin1(corpoA) + QStringLiteral(" | ")
                         + QString::fromLatin1(corpoB);
            else if (fimA != fimB)
                d << onde + QStringLiteral(": line ends differ");
            continue;
        }
        // Each field ends with its separator: one more part than fields.
        if (camposA.size() != qsizetype(ta->campos.size()) + 1 || camposB.size() != qsizetype(tb->campos.size()) + 1) {
            d << onde + QStringLiteral(": %1 and %2 fields, the tables have %3 and %4")
                            .arg(camposA.size() - 1)
                            .arg(camposB.size() - 1)
                            .arg(ta->campos.size())
                            .arg(tb->campos.size());
            continue;
        }
        for (size_t j = 0; j < ta->campos.size(); ++j) {
            const TDescricaoCampo& c = ta->campos[j];
            const auto k = std::find_if(tb->campos.begin(), tb->campos.end(), [&](const TDescricaoCampo& o) {
                return o.nome == c.nome && o.tipo == c.tipo && o.tamanho == c.tamanho && o.valor == c.valor;
            });
            if (k == tb->campos.end())
                continue;
            const QByteArray& va = camposA[qsizetype(j)];
            const QByteArray& vb = camposB[k - tb->campos.begin()];
            if (va != vb)
                d << onde + QStringLiteral(" (") + ta->registro + QStringLiteral(") ") + c.nome + QStringLiteral(": ")
                         + QString::fromLatin1(va) + QStringLiteral(" | ") + QString::fromLatin1(vb);
        }
        if (fimA != fimB)
            d << onde + QStringLiteral(": line ends differ");
    }
    return d;
}

// A run's log rows without those of the court file `arquivo` that check a
// field only one of the two years' tables has: a row named in `checks` by
// its field, whose caption begins with the check's. Every other row stays,
// to compare byte for byte.
QByteArray Sem_Logs_De_Campo(const QByteArray& log, const char* arquivo, const std::vector<TLogCampo>& checks,
                             const std::vector<TTabelaRegistro>& tabelasA, const std::vector<TTabelaRegistro>& tabelasB)
{
    const auto tem = [](const std::vector<TTabelaRegistro>& tabelas, const char* campo) {
        return std::any_of(tabelas.begin(), tabelas.end(), [&](const TTabelaRegistro& t) {
            return std::any_of(t.campos.begin(), t.campos.end(),
                               [&](const TDescricaoCampo& c) { return c.nome == QLatin1String(campo); });
        });
    };
    QStringList legendas;
    for (const TLogCampo& c : checks)
        if (tem(tabelasA, c.campo) != tem(tabelasB, c.campo))
            legendas << QString::fromUtf8(c.legenda);
    if (legendas.isEmpty())
        return log;
    QByteArray r;
    for (const QByteArray& linha : log.split('\n')) {
        // Status, file, line, caption, description, advice.
        const QStringList partes = QString::fromUtf8(linha).split(QStringLiteral(" | "));
        const bool fora = partes.size() > 3 && partes[1] == QLatin1String(arquivo)
                          && std::any_of(legendas.begin(), legendas.end(),
                                         [&](const QString& l) { return partes[3].startsWith(l); });
        if (!fora && !linha.isEmpty())
            r += linha + '\n';
    }
    return r;
}

// The files of the other packages whose tables the lists hold: codes that no
// file of the monthly or the procurement package has.
const std::set<QByteArray> kTabeladosDeOutrosPacotes = {"IP/DSP", "AIP/INCAMP", "AIP/INCPRO", "AIP/IUOC", "IP/UOC",
                                                         // 2021's balance sheet has fewer assets and acts.
                                                         "DCASP/BP"};

// The tables of the case's court file in a year's list. The lists name a
// file by its code alone and table the files of the monthly, the
// procurement and the works packages, and of the others those of
// kTabeladosDeOutrosPacotes: a file of the same code in another package
// (IP's ORGAO) has none, and compares byte for byte.
std::vector<TTabelaRegistro> Tabelas_Do_Arquivo(const std::vector<TTabelaRegistro>& tabelas, const TCasoMes& caso)
{
    std::vector<TTabelaRegistro> r;
    const QByteArray pacote(caso.pacote);
    if (pacote == "AM" || pacote == "EDITAL" || pacote == "OBRA"
        || kTabeladosDeOutrosPacotes.count(pacote + '/' + QByteArray(caso.arquivo)))
        std::copy_if(tabelas.begin(), tabelas.end(), std::back_inserter(r),
                     [&](const TTabelaRegistro& t) { return t.arquivo == QLatin1String(caso.arquivo); });
    return r;
}

// The comparison on two made-up years' tables of one record type: the
// type, a code both take alike (at another position in the second year), a
// field only the first year has, a description the second writes wider and
// one both name but take otherwise. Another record type has no table.
struct TValoresTeste {
    QString codigo, novo, descricao;
};
QString Tipo10(const TValoresTeste&) { return QStringLiteral("10"); }
QString Codigo(const TValoresTeste& v) { return v.codigo; }
QString Novo(const TValoresTeste& v) { return v.novo; }
QString Descricao(const TValoresTeste& v) { return v.descricao; }
QString Outra_Descricao(const TValoresTeste& v) { return v.descricao.toUpper(); }

TEST(RegistrosComuns, OnlyTheFieldsBothYearsTablesTakeAlikeAreCompared)
{
    const TTabelaCampos<TValoresTeste> primeiro = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Tipo10},
        {.nome = "codigo", .tipo = u"ST", .tamanho = 8, .valor = Codigo},
        {.nome = "novo", .tipo = u"ST", .tamanho = 2, .valor = Novo},
        {.nome = "descricao", .tipo = u"ST", .tamanho = 50, .valor = Descricao},
        {.nome = "tratada", .tipo = u"ST", .tamanho = 50, .valor = Descricao},
    };
    const TTabelaCampos<TValoresTeste> segundo = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Tipo10},
        {.nome = "descricao", .tipo = u"ST", .tamanho = 100, .valor = Descricao},
        {.nome = "tratada", .tipo = u"ST", .tamanho = 50, .valor = Outra_Descricao},
        {.nome = "codigo", .tipo = u"ST", .tamanho = 8, .valor = Codigo},
    };
    const std::vector<TTabelaRegistro> tabelasPrimeiro = {Descrever(QStringLiteral("X"), QStringLiteral("10"), primeiro)};
    const std::vector<TTabelaRegistro> tabelasSegundo = {Descrever(QStringLiteral("X"), QStringLiteral("10"), segundo)};
    const QByteArray arquivo = "10;A1;N;uma;uma;\r\n20;1;\r\n99;\r\n";
    struct Caso {
        QByteArray outro;
        QStringList diferencas;
    };
    const Caso casos[] = {
        // The field only the first year has, the one the second writes wider
        // and the one it takes otherwise may differ.
        {"10;uma longa;UMA;A1;\r\n20;1;\r\n99;\r\n", {}},
        // The code both take alike may not, wherever its table puts it.
        {"10;uma;uma;A2;\r\n20;1;\r\n99;\r\n", {QStringLiteral("line 1 (10) codigo: A1 | A2")}},
        // A record no table describes compares byte for byte, its end too.
        {"10;uma;uma;A1;\r\n20;2;\r\n99;\r\n", {QStringLiteral("line 2: 20;1; | 20;2;")}},
        {"10;uma;uma;A1;\r\n20;1;\n99;\r\n", {QStringLiteral("line 2: line ends differ")}},
        {"10;uma;uma;A1;\n20;1;\r\n99;\r\n", {QStringLiteral("line 1: line ends differ")}},
        // A line of a tabled record with fields its table does not have, a
        // line missing, another record in a line's place.
        {"10;uma;uma;A1;X;\r\n20;1;\r\n99;\r\n", {QStringLiteral("line 1: 5 and 5 fields, the tables have 5 and 4")}},
        {"10;uma;uma;A1;\r\n99;\r\n",
         {QStringLiteral("4 lines against 3"), QStringLiteral("line 2: 20;1; | 99;"), QStringLiteral("line 3: 99; | ")}},
        {"20;1;\r\n20;1;\r\n99;\r\n", {QStringLiteral("line 1: 10;A1;N;uma;uma; | 20;1;")}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Diferencas_Comuns(arquivo, c.outro, tabelasPrimeiro, tabelasSegundo), c.diferencas) << c.outro.constData();
    // Alike, the files are alike whichever year comes first.
    EXPECT_EQ(Diferencas_Comuns(casos[0].outro, arquivo, tabelasSegundo, tabelasPrimeiro), QStringList());
}

// A check of a field only one year's tables have leaves both logs, in that
// court file only; where both years or neither have the field, or the row
// names no check, the log stays as it is.
TEST(RegistrosComuns, ALogCheckOfAFieldOnlyOneYearHasLeavesTheLogs)
{
    const std::vector<TTabelaRegistro> comRG = {
        {QStringLiteral("ORGAO"), QStringLiteral("11"),
         {{QStringLiteral("tipoRegistro"), QStringLiteral("TF"), 2}, {QStringLiteral("nroRG"), QStringLiteral("ST"), 10}}}};
    const std::vector<TTabelaRegistro> semRG = {
        {QStringLiteral("ORGAO"), QStringLiteral("11"), {{QStringLiteral("tipoRegistro"), QStringLiteral("TF"), 2}}}};
    const QByteArray log = "ERRO | ORGAO | 2 | RG DO RESPONSÁVEL CONTADOR | NÃO INFORMADO. | INFORMAR\n"
                           "ERRO | ORGAO | 2 | CPF DO RESPONSÁVEL CONTADOR | NÃO INFORMADO. | INFORMAR\n"
                           "ERRO | EMP | 3 | RG DO CREDOR | NÃO INFORMADO. | INFORMAR\n";
    const std::vector<TLogCampo> rg = {{"nroRG", "RG DO "}};
    const QByteArray semLinhaRG = "ERRO | ORGAO | 2 | CPF DO RESPONSÁVEL CONTADOR | NÃO INFORMADO. | INFORMAR\n"
                                  "ERRO | EMP | 3 | RG DO CREDOR | NÃO INFORMADO. | INFORMAR\n";
    EXPECT_EQ(Sem_Logs_De_Campo(log, "ORGAO", rg, comRG, semRG), semLinhaRG);
    EXPECT_EQ(Sem_Logs_De_Campo(log, "ORGAO", rg, semRG, comRG), semLinhaRG);
    EXPECT_EQ(Sem_Logs_De_Campo(log, "ORGAO", rg, comRG, comRG), log);
    EXPECT_EQ(Sem_Logs_De_Campo(log, "ORGAO", rg, semRG, semRG), log);
    EXPECT_EQ(Sem_Logs_De_Campo(log, "ORGAO", {}, comRG, semRG), log);
    // A check named by a field no table has removes nothing.
    EXPECT_EQ(Sem_Logs_De_Campo(log, "ORGAO", {{"rg", "RG DO "}}, comRG, semRG), log);
}

struct EscritoresAnos : ::testing::TestWithParam<Linha> {};

TEST_P(EscritoresAnos, EveryYearOfTheRowWritesTheFirstYearsGoldenFile)
{
    const Linha& l = GetParam();
    ASSERT_FALSE(l.anos.empty());
    const TAnoTeste* primeiro = Anos::Ano(QString::fromLatin1(l.anos[0]));
    ASSERT_TRUE(primeiro) << l.anos[0] << " is not in Anos.h";
    // The chart's rules stay installed for the session only.
    struct Limpa {
        ~Limpa() { TDM::DefineFabricaPCASP({}); }
    } limpa;
    const ExecucaoAno::TSaida esperada =
        ExecucaoAno::Executa(*primeiro, *primeiro, l.caso, l.preparo, Pacote_Do_Ano(l, l.anos[0]), l.janela);
    ExecucaoAno::Confere_Golden(*primeiro, l.caso, esperada);
    if (::testing::Test::HasFatalFailure())
        return;
    for (size_t i = 1; i < l.anos.size(); ++i) {
        const TAnoTeste* ano = Anos::Ano(QString::fromLatin1(l.anos[i]));
        ASSERT_TRUE(ano) << l.anos[i] << " is not in Anos.h";
        const ExecucaoAno::TSaida s =
            ExecucaoAno::Executa(*ano, *primeiro, l.caso, l.preparo, Pacote_Do_Ano(l, l.anos[i]), l.janela);
        EXPECT_TRUE(s.existe) << l.anos[i] << " wrote no " << l.caso.arquivo;
        const auto tabelasPrimeiro = Tabelas_Do_Arquivo(Anos::Registros(QString::fromLatin1(l.anos[0])), l.caso);
        const auto tabelas = Tabelas_Do_Arquivo(Anos::Registros(QString::fromLatin1(l.anos[i])), l.caso);
        const QByteArray doAno = Sem_Registros(l, l.anos[i], esperada.arquivo);
        if (Diferencas_Campos(tabelasPrimeiro, tabelas).isEmpty()) {
            // "golden" in the messages is the first year's output.
            const QString arquivo = GoldenFile::Differences(doAno, s.arquivo);
            EXPECT_TRUE(arquivo.isEmpty()) << l.anos[i] << " against " << l.anos[0] << ": " << arquivo.toStdString();
        } else {
            const QStringList d = Diferencas_Comuns(doAno, s.arquivo, tabelasPrimeiro, tabelas);
            EXPECT_EQ(d, QStringList()) << l.anos[i] << " against " << l.anos[0] << " in the fields both tables take alike";
        }
        const QString log =
            GoldenFile::Differences(Sem_Logs_De_Campo(esperada.log, l.caso.arquivo, l.logsDeCampo, tabelasPrimeiro, tabelas),
                                    Sem_Logs_De_Campo(s.log, l.caso.arquivo, l.logsDeCampo, tabelasPrimeiro, tabelas));
        EXPECT_TRUE(log.isEmpty()) << l.anos[i] << " against " << l.anos[0] << ", log rows: " << log.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Escritores, EscritoresAnos, ::testing::ValuesIn(kLinhas), [](const auto& info) {
    const TCasoMes& c = info.param.caso;
    std::string nome = std::string(c.pacote) + "_" + c.arquivo + "_" + c.caso;
    // A case that rows run from two years' fixtures names the first year too.
    const bool deDoisAnos = std::any_of(kLinhas.begin(), kLinhas.end(), [&](const Linha& o) {
        return QByteArray(o.caso.pacote) == c.pacote && QByteArray(o.caso.arquivo) == c.arquivo
               && QByteArray(o.caso.caso) == c.caso && QByteArray(o.anos[0]) != info.param.anos[0];
    });
    return deDoisAnos ? nome + "_" + info.param.anos[0] : nome;
});

// The shared pieces and the years that use them. A piece is a header below
// generators/common/arquivos/, named by its path below generators/common/,
// or the trial balance of the data module's base, which a year reaches by
// calling Gravar_Balancete (or Gravar_Balancete_Base_Unica) and which
// serves BALANCETE of its package.
//
// A header of a court file's folder ("arquivos/AM/EMP/EmpenhosMes.h") serves
// that file ("AM/EMP"). Any other header, a package's ("arquivos/AM/
// Pagamentos.h") or arquivos/' own, serves the files whose pieces or year
// writers include it: the court file of a piece's folder, the file a year's
// writer is named after ("generators/2024/am/ABERLIC.cpp" is "AM/ABERLIC"),
// and the files that a shared header including it serves.
//
// A year uses a header when a file of its folder (its tests left out)
// includes it and a file of its folder names what the header declares (a
// function, a type, a constant; one that declares nothing, by the include
// alone), or when it uses a shared header whose code includes it. A header's
// code is itself and its source of the same name; a source without one is
// the code of every header of its court file's folder. A piece is proven when one row of a file it serves names every
// year that uses it and its first year's golden file has records ("99;"
// alone proves nothing: the month ran no walk), but for a piece whose file
// is empty by its layout in every year (kVaziosPorLayout), which its empty
// month proves.
//
// A file of generators/common outside arquivos/, its tests and test kit that
// includes a shared header is in `falhas`: a year reaches a shared piece by
// including it itself, so that this scan sees it.
const QString kBalancete = QStringLiteral("modulo/TModuloGeradorBalancete.cpp");

// A header's folder below arquivos/: a court file's ("AM/EMP") when it has
// one, else the header's own path without its extension.
QString Unidade(const QString& cabecalho, bool* deArquivo = nullptr)
{
    const QStringList partes = cabecalho.split(QLatin1Char('/'));
    if (deArquivo)
        *deArquivo = partes.size() >= 3;
    if (partes.size() >= 3)
        return partes[0] + QLatin1Char('/') + partes[1];
    return cabecalho.left(cabecalho.lastIndexOf(QLatin1Char('.')));
}

// A text without its comments and include lines.
QString Sem_Comentarios(QString texto)
{
    static const QRegularExpression comentarios(QStringLiteral(R"(//[^\n]*|/\*.*?\*/|^\s*#[^\n]*)"),
                                                QRegularExpression::MultilineOption
                                                    | QRegularExpression::DotMatchesEverythingOption);
    return texto.remove(comentarios);
}

// The names a header declares at its namespaces' level: its functions,
// types, aliases and named constants (a namespace's name is no piece's:
// several headers share one).
std::set<QString> Nomes_Declarados(const QString& cabecalho)
{
    static const QRegularExpression declaracao(QStringLiteral(
        R"re(^[ \t]*(?:(?:inline|constexpr|extern|static|const|struct|class|enum|using)\s+)*(?:[\w:<>,\*& ]+?[\s\*&]+)?([A-Za-z_]\w*)\s*(\(|=|;|\{|:[^:]))re"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression tipo(QStringLiteral(R"(\b(?:struct|class|enum class|enum|using)\s+([A-Za-z_]\w*))"));
    static const std::set<QString> palavras = {QStringLiteral("return"), QStringLiteral("namespace"),
                                               QStringLiteral("public"), QStringLiteral("private"),
                                               QStringLiteral("protected"), QStringLiteral("if"),
                                               QStringLiteral("for"), QStringLiteral("while")};
    std::set<QString> nomes;
    // Only what stands at brace depth 0 outside namespaces' own braces.
    const QString texto = Sem_Comentarios(cabecalho);
    QString topo;
    int profundidade = 0;
    for (const QString& linha : texto.split(QLatin1Char('\n'))) {
        const bool espaco = linha.trimmed().startsWith(QLatin1String("namespace"));
        if (profundidade == 0 && !espaco)
            topo += linha + QLatin1Char('\n');
        for (const QChar ch : linha) {
            if (ch == QLatin1Char('{'))
                ++profundidade;
            else if (ch == QLatin1Char('}'))
                profundidade = std::max(0, profundidade - 1);
        }
        if (espaco && linha.contains(QLatin1Char('{')))
            profundidade = std::max(0, profundidade - 1);
    }
    for (auto m = declaracao.globalMatch(topo); m.hasNext();) {
        const QString nome = m.next().captured(1);
        if (!palavras.count(nome))
            nomes.insert(nome);
    }
    for (auto m = tipo.globalMatch(topo); m.hasNext();)
        nomes.insert(m.next().captured(1));
    return nomes;
}

// Whether `texto` names `nome` as a whole word.
bool Nomeia(const QString& texto, const QString& nome)
{
    for (qsizetype i = texto.indexOf(nome); i >= 0; i = texto.indexOf(nome, i + 1)) {
        const auto palavra = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
        const qsizetype fim = i + nome.size();
        if ((i == 0 || !palavra(texto[i - 1])) && (fim >= texto.size() || !palavra(texto[fim])))
            return true;
    }
    return false;
}

Usos Le_Usos(const QString& raiz)
{
    static const QRegularExpression inclui(
        QStringLiteral(R"re(^\s*#\s*include\s*"generators/common/arquivos/([^"]+\.h)")re"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression balancete(QStringLiteral(R"(\bGravar_Balancete(_Base_Unica)?\s*\()"));
    static const QRegularExpression pastaAno(QStringLiteral("^[0-9]{4}$"));
    const QDir geradores(raiz + QStringLiteral("/generators"));
    std::set<QString> cabecalhos;
    std::vector<std::pair<QString, QStringList>> pecas;               // file below arquivos/, its includes
    std::map<QString, std::set<std::pair<QString, QString>>> porAno;  // header -> (year, file served)
    std::map<QString, std::set<QString>> nomes;                       // header -> the names it declares
    // A year's file, its text, the year, the file it serves and the shared headers it includes.
    struct TDoAno {
        QString texto, ano, servido;
        QStringList incluidos;
    };
    std::vector<TDoAno> doAno;
    Usos u;
    QDirIterator it(geradores.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = geradores.relativeFilePath(it.next());
        const QStringList partes = arquivo.split(QLatin1Char('/'));
        if (partes.contains(QStringLiteral("tests")))
            continue;
        QFile f(geradores.filePath(arquivo));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(f.readAll());
        QStringList incluidos;
        for (auto m = inclui.globalMatch(texto); m.hasNext();)
            incluidos << m.next().captured(1);
        if (arquivo.startsWith(QLatin1String("common/arquivos/"))) {
            const QString proprio = arquivo.mid(16);
            u.textosDasPecas.emplace_back(
                QStringLiteral("arquivos/") + proprio.left(proprio.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".h"),
                texto);
            if (proprio.endsWith(QLatin1String(".h"))) {
                cabecalhos.insert(proprio);
                nomes[proprio] = Nomes_Declarados(texto);
            }
            pecas.emplace_back(proprio, incluidos);
        } else if (pastaAno.match(partes[0]).hasMatch()) {
            // The file a year's writer is named after: its package's folder and its name.
            const QString servido = partes.size() == 3 ? partes[1].toUpper() + QLatin1Char('/')
                                                             + partes[2].left(partes[2].lastIndexOf(QLatin1Char('.')))
                                                       : QString();
            doAno.push_back({texto, partes[0], servido, incluidos});
            u.textosDoAno[partes[0]] += texto + QLatin1Char('\n');
            if (balancete.match(texto).hasMatch()) {
                u.anos[kBalancete].insert(partes[0]);
                u.arquivos[kBalancete] = {QStringLiteral("BALANCETE/BALANCETE")};
            }
        } else if (partes[0] == QLatin1String("common") && partes.size() > 1 && partes[1] != QLatin1String("testkit")
                   && !incluidos.isEmpty() && !u.falhas.contains(arquivo)) {
            u.falhas << arquivo;
        }
    }
    // A year uses a header it includes when one of its files names what the
    // header declares (its own header may include it for another file that
    // calls it); a header that declares nothing is used by its include.
    std::map<QString, QString> textosDoAno;
    for (const TDoAno& d : doAno)
        textosDoAno[d.ano] += Sem_Comentarios(d.texto) + QLatin1Char('\n');
    for (const TDoAno& d : doAno) {
        const QString& sem = textosDoAno[d.ano];
        for (const QString& c : d.incluidos) {
            const auto n = nomes.find(c);
            const bool chama = n == nomes.end() || n->second.empty()
                               || std::any_of(n->second.begin(), n->second.end(), [&](const QString& nome) {
                                      return Nomeia(sem, nome);
                                  });
            if (chama)
                porAno[c].insert({d.ano, d.servido});
        }
    }
    // The headers whose code includes each header: a header itself, its
    // source of the same name, or, for a source without one, every header of
    // its court file's folder.
    std::map<QString, std::set<QString>> porCabecalho;
    for (const auto& [peca, incluidos] : pecas) {
        std::set<QString> donos;
        const QString base = peca.left(peca.lastIndexOf(QLatin1Char('.')));
        if (cabecalhos.count(base + QStringLiteral(".h"))) {
            donos.insert(base + QStringLiteral(".h"));
        } else {
            bool deArquivo = false;
            const QString pasta = Unidade(peca, &deArquivo);
            for (const QString& c : cabecalhos)
                if (deArquivo && Unidade(c) == pasta)
                    donos.insert(c);
        }
        for (const QString& c : incluidos)
            for (const QString& dono : donos)
                if (dono != c)
                    porCabecalho[c].insert(dono);
    }
    std::set<QString> todos = cabecalhos;
    for (const auto& [c, anos] : porAno)
        todos.insert(c);
    // The years that use a header, through every header whose code includes it.
    const std::function<void(const QString&, std::set<QString>&, std::set<QString>&)> anosDe =
        [&](const QString& c, std::set<QString>& anos, std::set<QString>& vistos) {
            if (!vistos.insert(c).second)
                return;
            for (const auto& [ano, servido] : porAno[c])
                anos.insert(ano);
            for (const QString& outro : porCabecalho[c])
                anosDe(outro, anos, vistos);
        };
    // The files a header serves, through the shared headers that include it.
    const std::function<void(const QString&, std::set<QString>&, std::set<QString>&)> servidosDe =
        [&](const QString& c, std::set<QString>& servidos, std::set<QString>& vistos) {
            if (!vistos.insert(c).second)
                return;
            for (const auto& [ano, servido] : porAno[c])
                if (!servido.isEmpty())
                    servidos.insert(servido);
            for (const QString& outro : porCabecalho[c]) {
                bool deArquivo = false;
                const QString pasta = Unidade(outro, &deArquivo);
                if (deArquivo)
                    servidos.insert(pasta);
                else
                    servidosDe(outro, servidos, vistos);
            }
        };
    for (const QString& c : todos) {
        std::set<QString> anos, vistos;
        anosDe(c, anos, vistos);
        if (anos.empty())
            continue;
        const QString peca = QStringLiteral("arquivos/") + c;
        u.anos[peca] = anos;
        bool deArquivo = false;
        const QString pasta = Unidade(c, &deArquivo);
        std::set<QString> servidos, vistosServidos;
        if (deArquivo)
            servidos.insert(pasta);
        else
            servidosDe(c, servidos, vistosServidos);
        u.arquivos[peca] = servidos;
    }
    return u;
}

// Whether a court file has records: a line that is not "99;" alone.
bool Tem_Registros(const QByteArray& csv)
{
    for (const QByteArray& linha : csv.split('\n')) {
        const QByteArray l = linha.trimmed();
        if (!l.isEmpty() && l != "99;")
            return true;
    }
    return false;
}

// Whether the golden file of the row's first year has records.
bool Golden_Com_Registros(const Linha& l)
{
    const TAnoTeste* ano = Anos::Ano(QString::fromLatin1(l.anos[0]));
    if (!ano)
        return false;
    QFile f(ExecucaoAno::Golden(*ano, l.caso) + QStringLiteral(".CSV"));
    return f.open(QIODevice::ReadOnly) && Tem_Registros(f.readAll());
}

// The pieces whose court file every year that uses them sends empty by its
// layout: the years keep no data for it, so "99;" is all any month writes,
// and a row of that month proves them. Only these.
const std::set<QString> kVaziosPorLayout = {
    // Other write-offs and their annulments: no source of them is kept.
    QStringLiteral("arquivos/AM/AOB/AOB.h"),
    QStringLiteral("arquivos/AM/OBELAC/OBELAC.h"),
    // The special audits: no register of them is kept.
    QStringLiteral("arquivos/AM/TCE/TCE.h"),
    // The single treasury account: the monthly layout's item is always sent
    // empty.
    QStringLiteral("arquivos/AM/CUTE/CUTE.h"),
    // The municipal funds of 2025 and 2024: their selection of an entity no
    // one has never yields a fund (2026 writes its funds itself).
    QStringLiteral("arquivos/BALANCETE/FUNDOS/FUNDOS.h"),
    // The works tender file of 2024, 2023 and 2022: their generator sends no
    // tender of works.
    QStringLiteral("arquivos/OBRA/LICOBRAS/LICOBRAS.h"),
};

// The pieces proven by their case tables (tests/pecas/<PACKAGE>/<FILE>/
// below generators/anos/), by piece, with the tables that prove each. A
// walk whose years take their own SQL and tables runs no month alike in
// them all; its table runs two years' paths on one month of one of them
// (it includes pecas/DoisAnos.h and the walk's header) and lives in its
// court file's folder. A toolbox (a header of a package's or arquivos' own)
// is proven by a table of cases of its functions, which includes its
// header, under any file's folder. A walk's header included by a table of
// another kind proves nothing.
std::map<QString, QStringList> Le_Tabelas(const QString& raiz, const Usos& u)
{
    static const QRegularExpression inclui(
        QStringLiteral(R"re(^\s*#\s*include\s*"generators/(common/arquivos|anos/tests/pecas)/([^"]+\.h)")re"),
        QRegularExpression::MultilineOption);
    const QDir pecas(raiz + QStringLiteral("/generators/anos/tests/pecas"));
    std::map<QString, QStringList> provadas;
    QDirIterator it(pecas.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString tabela = pecas.relativeFilePath(it.next());
        const QString pasta = tabela.left(tabela.lastIndexOf(QLatin1Char('/')));
        QFile f(pecas.filePath(tabela));
        if (pasta.count(QLatin1Char('/')) != 1 || !f.open(QIODevice::ReadOnly))
            continue;
        const QString texto = QString::fromUtf8(f.readAll());
        std::set<QString> incluidos;
        bool doisAnos = false;
        for (auto m = inclui.globalMatch(texto); m.hasNext();) {
            const auto c = m.next();
            if (c.captured(1) == QLatin1String("common/arquivos"))
                incluidos.insert(QStringLiteral("arquivos/") + c.captured(2));
            else if (c.captured(2) == QLatin1String("DoisAnos.h"))
                doisAnos = true;
        }
        for (const auto& [peca, anos] : u.anos) {
            if (!peca.startsWith(QLatin1String("arquivos/")))
                continue;
            bool deArquivo = false;
            const QString unidade = Unidade(peca.mid(9), &deArquivo);
            if (incluidos.count(peca) && (!deArquivo || (doisAnos && unidade == pasta)))
                provadas[peca] << QStringLiteral("pecas/") + tabela;
        }
    }
    return provadas;
}

// The layout years a case table runs: those it names as a whole literal
// ("2023"), outside its comments.
std::set<QString> Anos_Da_Tabela(const QString& texto)
{
    static const QRegularExpression literal(QStringLiteral(R"re("(20\d\d)")re"));
    std::set<QString> anos;
    for (auto m = literal.globalMatch(Sem_Comentarios(texto)); m.hasNext();) {
        const QString ano = m.next().captured(1);
        if (Anos::Ano(ano))
            anos.insert(ano);
    }
    return anos;
}

// "pecas/X.cpp, which runs 2021, 2022" of each table, read under `raiz`.
QStringList Tabelas_Com_Anos(const QString& raiz, const QStringList& tabelas)
{
    QStringList r;
    for (const QString& t : tabelas) {
        QFile f(raiz + QStringLiteral("/generators/anos/tests/") + t);
        const std::set<QString> anos =
            f.open(QIODevice::ReadOnly) ? Anos_Da_Tabela(QString::fromUtf8(f.readAll())) : std::set<QString>();
        r << t + QStringLiteral(", which runs ") + QStringList(anos.begin(), anos.end()).join(QStringLiteral(", "));
    }
    return r;
}

// The shared pieces that no row proves, with the years that use them; a
// piece of `vazios` is proven by a row of its empty month too, and a piece
// of `tabelas` by its case table.
QStringList Sem_Prova(const Usos& u, const std::vector<Linha>& linhas,
                      const std::function<bool(const Linha&)>& comRegistros, const std::set<QString>& vazios = {},
                      const std::map<QString, QStringList>& tabelas = {})
{
    QStringList sem;
    for (const auto& [peca, anos] : u.anos) {
        if (tabelas.count(peca))
            continue;
        const auto servidos = u.arquivos.find(peca);
        const bool provado = std::any_of(linhas.begin(), linhas.end(), [&](const Linha& l) {
            // The row's file in the package of any of its years.
            const bool serve = std::any_of(l.anos.begin(), l.anos.end(), [&](const char* a) {
                const QString arquivo = QString::fromLatin1(Pacote_Do_Ano(l, a)) + QLatin1Char('/')
                                        + QString::fromLatin1(l.caso.arquivo);
                return servidos != u.arquivos.end() && servidos->second.count(arquivo);
            });
            if (!serve)
                return false;
            const bool todos = std::all_of(anos.begin(), anos.end(), [&](const QString& a) {
                return std::any_of(l.anos.begin(), l.anos.end(), [&](const char* b) { return a == QLatin1String(b); });
            });
            return todos && (vazios.count(peca) || comRegistros(l));
        });
        if (!provado)
            sem << peca + QStringLiteral(" (") + QStringList(anos.begin(), anos.end()).join(QStringLiteral(", "))
                       + QLatin1Char(')');
    }
    return sem;
}

TEST(EscritoresCompartilhados, EachIsProvenInEveryYearThatUsesIt)
{
    const Usos u = Le_Usos(GoldenFile::SourcePath(QString()));
    EXPECT_EQ(u.falhas, QStringList());
    const QString raiz = GoldenFile::SourcePath(QString());
    const std::map<QString, QStringList> tabelas = Le_Tabelas(raiz, u);
    const QStringList sem = Sem_Prova(u, kLinhas, &Golden_Com_Registros, kVaziosPorLayout, tabelas);
    // The pieces the rows leave to their case tables.
    const QStringList porLinhas = Sem_Prova(u, kLinhas, &Golden_Com_Registros, kVaziosPorLayout);
    for (const QString& peca : porLinhas) {
        const auto t = tabelas.find(peca.left(peca.indexOf(QStringLiteral(" ("))));
        // The years that use the piece, then those each table runs.
        if (t != tabelas.end())
            std::cout << t->first.toStdString() << ": used by "
                      << peca.mid(t->first.size() + 2).chopped(1).toStdString() << "; proven by its case table "
                      << Tabelas_Com_Anos(raiz, t->second).join(QStringLiteral(", ")).toStdString() << "\n";
    }
    // A piece that neither a row nor a case table proves goes back into the
    // years that use it, or gets a month every one of them writes alike, or
    // its table.
    EXPECT_EQ(sem, QStringList()) << sem.join(QLatin1Char('\n')).toStdString();
}

// The years a case table runs, on made-up texts: its year literals, not a
// year in a comment, a date or another text, nor a number that is no
// layout year.
TEST(EscritoresCompartilhados, ReadsTheYearsACaseTableRuns)
{
    const struct {
        const char* texto;
        std::set<QString> anos;
    } casos[] = {
        {"// 2024's May\nconst auto& a = *Anos::Ano(QStringLiteral(\"2022\"));\nc.ano = \"2023\";",
         {QStringLiteral("2022"), QStringLiteral("2023")}},
        {"DoisAnos::Golden(\"2021\", kMaio); /* \"2026\" */ x = \"10052022\"; y = \"2099\";", {QStringLiteral("2021")}},
        {"QStringLiteral(\"2019 e 2020\")", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Anos_Da_Tabela(QString::fromLatin1(c.texto)), c.anos) << c.texto;
}

// A file of a small tree under `raiz`, its folders made.
void Escreve(const QTemporaryDir& raiz, const char* caminho, const char* texto)
{
    const QString arquivo = raiz.filePath(QString::fromLatin1(caminho));
    QDir().mkpath(QFileInfo(arquivo).path());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

// The scan and the rule on a small tree: a court file's walk header of two
// years, a package's header that a piece's folder of two years and another
// year's writer include, arquivos/' own header under it, and the trial
// balance; a year's tests and the pieces' own folders add no year; the
// engine's data module including a shared header is refused.
TEST(EscritoresCompartilhados, APieceIsProvenByOneRowOfRecordsOfEveryYearThatUsesIt)
{
    QTemporaryDir raiz;
    const auto escreve = [&](const char* caminho, const char* texto) { Escreve(raiz, caminho, texto); };
    escreve("generators/common/arquivos/Pessoas.h", "#pragma once\n");
    escreve("generators/common/arquivos/AM/Pagamentos.h", "#include \"generators/common/arquivos/Pessoas.h\"\n");
    escreve("generators/common/arquivos/AM/Pagamentos.cpp", "#include \"generators/common/arquivos/AM/Pagamentos.h\"\n");
    escreve("generators/common/arquivos/AM/EMP/EmpenhosMes.h", "#pragma once\n");
    escreve("generators/common/arquivos/AM/OPS/EscritorOPS.h", "#pragma once\n");
    escreve("generators/common/arquivos/AM/OPS/EscritorOPS.cpp",
            "#include \"generators/common/arquivos/AM/OPS/EscritorOPS.h\"\n"
            "#include \"generators/common/arquivos/AM/Pagamentos.h\"\n");
    escreve("generators/2026/am/EMP.cpp", "#include \"generators/common/arquivos/AM/EMP/EmpenhosMes.h\"\n");
    escreve("generators/2025/TdmGERA2025.h",
            "#pragma once\n#include \"generators/common/arquivos/AM/EMP/EmpenhosMes.h\"\n"
            "  #  include \"generators/common/arquivos/AM/OPS/EscritorOPS.h\"\n");
    escreve("generators/2026/am/OPS.cpp", "#include \"generators/common/arquivos/AM/OPS/EscritorOPS.h\"\n");
    escreve("generators/2024/am/AOP.cpp", "#include \"generators/common/arquivos/AM/Pagamentos.h\"\n");
    escreve("generators/2024/balancete/BALANCETE.cpp", "void f() { Gravar_Balancete(QString()); }\n");
    escreve("generators/2025/balancete/BALANCETE.cpp", "void f() { Gravar_Balancete (QString()); }\n");
    escreve("generators/2024/tests/EMPTest.cpp", "#include \"generators/common/arquivos/AM/EMP/EmpenhosMes.h\"\n");
    escreve("generators/2024/ui/tests/Tela.cpp", "#include \"generators/common/arquivos/AM/EMP/EmpenhosMes.h\"\n");
    escreve("generators/common/modulo/TModuloGerador.h", "#include \"generators/common/arquivos/Pessoas.h\"\n");
    escreve("generators/common/tests/PessoasTest.cpp", "#include \"generators/common/arquivos/Pessoas.h\"\n");
    escreve("generators/common/testkit/Kit.h", "#include \"generators/common/arquivos/Pessoas.h\"\n");

    const Usos u = Le_Usos(raiz.path());
    const auto anos = [](std::initializer_list<const char*> l) {
        std::set<QString> s;
        for (const char* a : l)
            s.insert(QString::fromLatin1(a));
        return s;
    };
    const std::map<QString, std::set<QString>> esperados = {
        {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h"), anos({"2025", "2026"})},
        {QStringLiteral("arquivos/AM/OPS/EscritorOPS.h"), anos({"2025", "2026"})},
        {QStringLiteral("arquivos/AM/Pagamentos.h"), anos({"2024", "2025", "2026"})},
        {QStringLiteral("arquivos/Pessoas.h"), anos({"2024", "2025", "2026"})},
        {kBalancete, anos({"2024", "2025"})},
    };
    EXPECT_EQ(u.anos, esperados);
    const std::map<QString, std::set<QString>> servidos = {
        {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h"), anos({"AM/EMP"})},
        {QStringLiteral("arquivos/AM/OPS/EscritorOPS.h"), anos({"AM/OPS"})},
        {QStringLiteral("arquivos/AM/Pagamentos.h"), anos({"AM/AOP", "AM/OPS"})},
        {QStringLiteral("arquivos/Pessoas.h"), anos({"AM/AOP", "AM/OPS"})},
        {kBalancete, anos({"BALANCETE/BALANCETE"})},
    };
    EXPECT_EQ(u.arquivos, servidos);
    EXPECT_EQ(u.falhas, QStringList{QStringLiteral("common/modulo/TModuloGerador.h")});

    // A case named "vazio" has a golden file of "99;" alone.
    const auto comRegistros = [](const Linha& l) {
        return Tem_Registros(QByteArray(l.caso.caso) == "vazio" ? QByteArray("99;\r\n") : QByteArray("10;1;\r\n99;\r\n"));
    };
    const QString emp = QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h (2025, 2026)");
    const QString ops = QStringLiteral("arquivos/AM/OPS/EscritorOPS.h (2025, 2026)");
    const QString pagamentos = QStringLiteral("arquivos/AM/Pagamentos.h (2024, 2025, 2026)");
    const QString pessoas = QStringLiteral("arquivos/Pessoas.h (2024, 2025, 2026)");
    const QString balancete = kBalancete + QStringLiteral(" (2024, 2025)");
    const std::vector<Linha> provam = {
        {{"AM", "EMP", "x"}, {"2026", "2025"}},
        {{"AM", "OPS", "x"}, {"2025", "2026"}},
        {{"AM", "AOP", "x"}, {"2024", "2025", "2026"}},
        {{"BALANCETE", "BALANCETE", "x"}, {"2025", "2024"}},
    };
    struct Caso {
        std::vector<Linha> linhas;
        QStringList semProva;
    };
    const Caso casos[] = {
        {{}, {emp, ops, pagamentos, pessoas, balancete}},
        {provam, {}},
        // The walk's month of "99;" alone runs, but proves nothing.
        {{{{"AM", "EMP", "vazio"}, {"2026", "2025"}}, provam[1], provam[2], provam[3]}, {emp}},
        // Two rows of one year each prove neither year against the other;
        // a package's header needs one row of one of its files with all its years.
        {{{{"AM", "EMP", "x"}, {"2026"}},
          {{"AM", "EMP", "x"}, {"2025"}},
          {{"AM", "OPS", "x"}, {"2026", "2025"}},
          {{"AM", "AOP", "x"}, {"2024"}},
          provam[3]},
         {emp, pagamentos, pessoas}},
        // A file of another package does not prove a piece of this one, nor a
        // file the header does not serve.
        {{{{"IP", "EMP", "x"}, {"2026", "2025"}},
          provam[1],
          {{"AM", "EMP", "x"}, {"2024", "2025", "2026"}},
          {{"AM", "CAIXA", "x"}, {"2024", "2025", "2026"}},
          provam[3]},
         {pagamentos, pessoas}},
        // A row whose years send the file in two packages proves a piece
        // that serves it in either of them; the case's package alone, not.
        {{provam[0], provam[1], {{"EDITAL", "AOP", "x"}, {"2026", "2025", "2024"}, {}, {}, {{"2024", "AM"}}}, provam[3]},
         {}},
        {{provam[0], provam[1], {{"EDITAL", "AOP", "x"}, {"2026", "2025", "2024"}}, provam[3]}, {pagamentos, pessoas}},
        {{provam[0], provam[1], {{"EDITAL", "AOP", "x"}, {"2026", "2025", "2024"}, {}, {}, {{"2024", "IP"}}}, provam[3]},
         {pagamentos, pessoas}},
        // The package's header proven by its records, not a "99;" month.
        {{provam[0], provam[1], {{"AM", "AOP", "vazio"}, {"2024", "2025", "2026"}}, provam[3]}, {pagamentos, pessoas}},
        {{provam[0], provam[1], provam[2], {{"BALANCETE", "BALANCETE", "vazio"}, {"2025", "2024"}}}, {balancete}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Sem_Prova(u, c.linhas, comRegistros), c.semProva) << c.linhas.size() << " rows";

    // A piece named empty by its layout is proven by its month of "99;"
    // alone, still in one row of all its years; no other piece is.
    const std::set<QString> vazios = {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h")};
    const Linha empVazio = {{"AM", "EMP", "vazio"}, {"2026", "2025"}};
    const Caso casosVazios[] = {
        {{empVazio, provam[1], provam[2], provam[3]}, {}},
        {{{{"AM", "EMP", "vazio"}, {"2026"}}, {{"AM", "EMP", "vazio"}, {"2025"}}, provam[1], provam[2], provam[3]}, {emp}},
        {{empVazio, provam[1], {{"AM", "AOP", "vazio"}, {"2024", "2025", "2026"}}, provam[3]}, {pagamentos, pessoas}},
        // Named, it still needs its row.
        {{}, {emp, ops, pagamentos, pessoas, balancete}},
    };
    for (const Caso& c : casosVazios)
        EXPECT_EQ(Sem_Prova(u, c.linhas, comRegistros, vazios), c.semProva) << c.linhas.size() << " rows";

    // The case tables: a walk's of two years in its court file's folder, a
    // toolbox's that includes its header anywhere. A walk's header included,
    // or a table of two years in another file's folder, proves nothing.
    const char* const walkEmp = "#include \"generators/common/arquivos/AM/EMP/EmpenhosMes.h\"\n"
                                "#include \"generators/anos/tests/pecas/DoisAnos.h\"\n";
    escreve("generators/anos/tests/pecas/AM/EMP/EmpenhosDoisAnosTest.cpp", walkEmp);
    escreve("generators/anos/tests/pecas/AM/CAIXA/CaixaDoisAnosTest.cpp", walkEmp);
    escreve("generators/anos/tests/pecas/AM/OPS/OPSDoisAnosTest.cpp", "#include \"generators/anos/tests/pecas/DoisAnos.h\"\n");
    escreve("generators/anos/tests/pecas/AM/OPS/RegrasOPSTest.cpp",
            "#include \"generators/common/arquivos/AM/OPS/EscritorOPS.h\"\n");
    escreve("generators/anos/tests/pecas/AM/AOP/PessoasTest.cpp",
            "#include \"generators/common/arquivos/Pessoas.h\"\n");
    escreve("generators/anos/tests/pecas/DoisAnosTest.cpp", "#include \"generators/common/arquivos/AM/Pagamentos.h\"\n");
    const std::map<QString, QStringList> tabelas = Le_Tabelas(raiz.path(), u);
    const std::map<QString, QStringList> tabelasEsperadas = {
        {QStringLiteral("arquivos/AM/EMP/EmpenhosMes.h"), {QStringLiteral("pecas/AM/EMP/EmpenhosDoisAnosTest.cpp")}},
        {QStringLiteral("arquivos/Pessoas.h"), {QStringLiteral("pecas/AM/AOP/PessoasTest.cpp")}},
    };
    EXPECT_EQ(tabelas, tabelasEsperadas);
    EXPECT_EQ(Sem_Prova(u, {}, comRegistros, {}, tabelas), (QStringList{ops, pagamentos, balancete}));
    // A piece that loses both its row and its table is unproven.
    EXPECT_EQ(Sem_Prova(u, {provam[1], provam[2], provam[3]}, comRegistros, {}, tabelas), QStringList());
    EXPECT_EQ(Sem_Prova(u, {provam[1], provam[2], provam[3]}, comRegistros, {}, {}), QStringList{emp});

    struct CasoRegistros {
        const char* csv;
        bool registros;
    };
    for (const CasoRegistros& c : {CasoRegistros{"99;\r\n", false}, CasoRegistros{"99;", false}, CasoRegistros{"", false},
                                   CasoRegistros{"10;02;\r\n99;\r\n", true}, CasoRegistros{"10;02;\r\n", true}})
        EXPECT_EQ(Tem_Registros(c.csv), c.registros) << c.csv;
}

// A header that declares names is used by the years whose files name one
// of them (a call, a type, a constant), not by those that only include it
// or name it in a comment or inside a longer name; a header that declares
// nothing is used by its include.
TEST(EscritoresCompartilhados, AYearUsesAPieceItCallsNotOneItOnlyIncludes)
{
    QTemporaryDir raiz;
    const auto escreve = [&](const char* caminho, const char* texto) { Escreve(raiz, caminho, texto); };
    escreve("generators/common/arquivos/AM/CAIXA/Caixa.h",
            "#pragma once\n// Caixa_Comentada(\nnamespace Caixa {\nstruct TRegras { int dia = 0; };\n"
            "QString Gravar_Caixa(TModuloGerador& dm, const TRegras& r);\nextern const char* const kSaldo;\n}\n");
    escreve("generators/common/arquivos/AM/CAIXA/Vazio.h", "#pragma once\n");
    escreve("generators/2026/am/CAIXA.cpp",
            "#include \"generators/common/arquivos/AM/CAIXA/Caixa.h\"\nvoid f(dm) { Caixa::Gravar_Caixa(dm, {}); }\n");
    escreve("generators/2025/am/CAIXA.cpp",
            "#include \"generators/common/arquivos/AM/CAIXA/Caixa.h\"\nconst char* s = Caixa::kSaldo;\n");
    escreve("generators/2024/am/CAIXA.cpp",
            "#include \"generators/common/arquivos/AM/CAIXA/Caixa.h\"\n"
            "#include \"generators/common/arquivos/AM/CAIXA/Vazio.h\"\n"
            "// Caixa::Gravar_Caixa in a comment\nvoid Gravar_Caixa_Do_Ano(); int dia = 0;\n");
    escreve("generators/2023/am/CAIXA.cpp",
            "#include \"generators/common/arquivos/AM/CAIXA/Caixa.h\"\nCaixa::TRegras r{.dia = 2};\n");
    const Usos u = Le_Usos(raiz.path());
    const std::map<QString, std::set<QString>> esperados = {
        {QStringLiteral("arquivos/AM/CAIXA/Caixa.h"),
         {QStringLiteral("2023"), QStringLiteral("2025"), QStringLiteral("2026")}},
        {QStringLiteral("arquivos/AM/CAIXA/Vazio.h"), {QStringLiteral("2024")}},
    };
    EXPECT_EQ(u.anos, esperados);
    EXPECT_EQ(Nomes_Declarados(QStringLiteral("namespace Caixa {\nstruct TRegras { int dia = 0; };\n"
                                              "QString Gravar_Caixa(TModuloGerador& dm, const TRegras& r);\n"
                                              "extern const char* const kSaldo;\n}\n")),
              (std::set<QString>{QStringLiteral("Gravar_Caixa"), QStringLiteral("TRegras"), QStringLiteral("kSaldo")}));
}

} // namespace EscritoresAnosTest_
