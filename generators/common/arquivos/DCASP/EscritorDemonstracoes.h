#pragma once
// The accounting statements as the years write them: the identification and
// the statements copied from their stored sheets. Each year passes the
// tables of its statements' records, as its layout lists them: a record's
// fields are the sheet's columns it copies (`Coluna`) and the values the
// writer works out (BP's totals and sources, BO's balances by phase).
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

namespace EscritorDemonstracoes {

// The current row of a stored sheet.
struct TLinhaPlanilha {
    TClientDataSet& cds;
};
using TTabelaPlanilha = TTabelaCampos<TLinhaPlanilha>;

// A column the sheet does not have: the record type's rows are not written
// and the statement's log tells which column it misses. `registro` names
// the record type where it is not the one being copied.
struct TColunaAusente {
    QString coluna;
    QString registro{};
};

// The text of the row's column; TColunaAusente when the sheet has none.
QString Coluna_Planilha(const TLinhaPlanilha& l, const char* coluna);

// The row's amount of the column, exact to four decimals; TColunaAusente
// when the sheet has none.
Decimal Valor_Planilha(TClientDataSet& cds, const char* coluna);

// A record's amounts between its type and its total (the table's first and
// last fields) added up, beside the total the sheet gives.
struct TSomaRegistro {
    Decimal soma;
    Decimal total;
};
TSomaRegistro Soma_Registro(TClientDataSet& cds, const TTabelaPlanilha& campos);

// A column's name as a template argument: each column has its own value
// function, so that two years' tables that copy one column name the same.
template <std::size_t N>
struct TNomeColuna {
    char texto[N];
    constexpr TNomeColuna(const char (&t)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            texto[i] = t[i];
    }
};
template <TNomeColuna nome>
QString Coluna(const TLinhaPlanilha& l)
{
    return Coluna_Planilha(l, nome.texto);
}

// A record type of a statement and its fields, in the file's order.
struct TRegistroPlanilha {
    const char* tipo;
    TTabelaPlanilha campos;
};
using TTabelas = std::vector<TRegistroPlanilha>;
// The tables described for the comparison of years, under the file's code.
std::vector<TTabelaRegistro> Descrever(const QString& arquivo, const TTabelas& tabelas);

// BO's record 20: its third field, the surplus's balance of phase 3 or the
// total again in phase 2.
QString Saldo_Por_Fase(const TLinhaPlanilha& l);
// BP's computed totals of the assets (10) and of the liabilities and net
// assets (20): every amount added with its own sign, two decimals.
QString Total_Ativo(const TLinhaPlanilha& l);
QString Total_Passivo(const TLinhaPlanilha& l);

// The record copied field by field from CdsAux1's current row.
TModuloGerador::TRegistroDemonstracao Copia(TModuloGerador& dm, const TRegistroPlanilha& r, const QString& indice);
// The statement `d` whose records are each copied so, by TIPO_REGISTRO.
void Copiar(TModuloGerador& dm, TModuloGerador::TDemonstracao d, const TTabelas& tabelas);
// The statement `d` for a year whose statements warn of no missing sheet.
TModuloGerador::TDemonstracao Sem_Avisos(TModuloGerador::TDemonstracao d);

void IDE(TModuloGerador& dm);
// The same with the year's advice `resolverSemCnpj` for an entity without CNPJ.
void Identificacao(TModuloGerador& dm, const QString& resolverSemCnpj);
// The identification whose advice for an entity without CNPJ points to the
// accounts module's general parameters.
void IDE_Parametros_Gerais(TModuloGerador& dm);
void BO(TModuloGerador& dm, const TTabelas& tabelas);
// BO with the rows of every record type in every phase, ordered by phase.
void BO_Todas_Fases(TModuloGerador& dm, const TTabelas& tabelas);
// Those records, each copied by TIPO_REGISTRO and FASE.
std::vector<TModuloGerador::TRegistroDemonstracao> Registros_Por_Fase(TModuloGerador& dm, const TTabelas& tabelas);
// BO's and BF's names and log texts around the records `registros`.
TModuloGerador::TDemonstracao Demonstracao_BO(std::vector<TModuloGerador::TRegistroDemonstracao> registros);
TModuloGerador::TDemonstracao Demonstracao_BF(std::vector<TModuloGerador::TRegistroDemonstracao> registros);
// The amounts of each record but its first field and its last, the total,
// must add up to the total.
void BF(TModuloGerador& dm, const TTabelas& tabelas);
// Record 71 is written under every row of 70, from the record-71 sheet, its
// zero rows left out; `conferir`, where the year has a check of its own,
// sees each row of 71 in their place and says whether it is written.
using TConferirFonte = std::function<bool(TModuloGerador&, const TLinhaPlanilha&)>;
void BP(TModuloGerador& dm, const TTabelas& tabelas, const TConferirFonte& conferir = {});
// BP's records so and its names and log texts around them; `conferir` must
// outlive their writing, after which the sources' CdsAux2 is the writer's
// to close.
std::vector<TModuloGerador::TRegistroDemonstracao> Registros_BP(TModuloGerador& dm, const TTabelas& tabelas,
                                                                const TConferirFonte& conferir);
TModuloGerador::TDemonstracao Demonstracao_BP(std::vector<TModuloGerador::TRegistroDemonstracao> registros);
// A source sent with the journal entries the accounting module found for
// it (SEQ_DIARIO): they carry no court source, and the balance must be
// printed again once they are corrected. The record is still sent; a zero
// source is left out without a word.
bool Conferir_Fonte_Do_Diario(TModuloGerador& dm, const TLinhaPlanilha& l);
// The same check naming the entry's control number, the source with journal
// entries left out; a zero source is sent.
bool Pular_Fonte_Do_Diario(TModuloGerador& dm, const TLinhaPlanilha& l);
// The sum of the row's amounts of `colunas`, as BP's totals add them.
QString Total(const TLinhaPlanilha& l, std::initializer_list<const char*> colunas);
void DVP(TModuloGerador& dm, const TTabelas& tabelas);
// The DVP's and DFC's tables of the years whose amounts are VL 14, for a
// year that copies them under its own rules.
const TTabelas& Planilhas_DVP();
const TTabelas& Planilhas_DFC();
// BP's records 30 to 71 of the years whose acts have no lawsuits and whose
// sources are of three digits alone, after the year's own 10 and 20.
const TTabelas& Planilhas_BP_Fontes_Tres();
// BO's tables of the same years (record 20's surplus by phase).
const TTabelas& Planilhas_BO();
void DFC(TModuloGerador& dm, const TTabelas& tabelas);
// DVP's and DFC's names and log texts, without records.
TModuloGerador::TDemonstracao Demonstracao_DVP();
TModuloGerador::TDemonstracao Demonstracao_DFC();
// DFC's tables of the years whose financing receipts (70) carry the capital
// transfers received, between the dependent entities' integration and the
// other financial receipts.
const TTabelas& Planilhas_DFC_Transferencias_Capital();
// DVP and DFC copied with those tables, as a year's writers.
void Copiar_DVP(TModuloGerador& dm);
void Copiar_DFC(TModuloGerador& dm);

} // namespace EscritorDemonstracoes
