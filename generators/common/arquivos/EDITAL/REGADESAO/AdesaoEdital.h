#pragma once
// The price-registration adhesion file REGADESAO as every year that sends it
// writes it: the adhesion (10), its batches, items, items by batch and
// quotations (11 to 14), the winners' items (20) and, after every process,
// the discounts (30) and administration fees (40); the adhesion term goes
// beside the package. A year gives what its layout and selection change.
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>

namespace Adesao {

struct TAno {
    // The file's item in the package ("5.10 REGADESAO - ...").
    const char* titulo;
    // SQL over CADLIC CL: the process is priced globally; record 30's
    // criterion.
    const char* global;
    const char* desconto;
    // SQL over CADEST CE: the court's item code.
    const char* codItem;
    // Record 30's order (its first columns).
    const char* ordem30;
    // Records 20 to 40 end with the foreign winner's name.
    bool nomeEstrangeiro;
};

void Gerar(TModuloGerador& dm, const TAno& ano);

// What record 10 derives from its row (LICIT, LEI_LICITACAO, NROEDITAL,
// EXERCICIOEDITAL, PROCESSOPORLOTE, NROCPFRESPONSAVEL): a missing CPF is an
// error; a dispensation's or inexigibility's modality and notice stay empty.
struct TProcedimento {
    QString cpf, porLote, modalidade, natureza, nroEdital, exercicioEdital;
};
TProcedimento Procedimento(TModuloGerador& dm, TClientDataSet& cds, const QString& processo);

// The winner's checks of a record 20 row (the item code's and document's
// digits given), and of a record 30 or 40 row ("30" or "40"; a fee row
// without its percentage also).
void Verificar_Registro20(TModuloGerador& dm, TClientDataSet& cds, const QString& codItem, const QString& documento);
void Verificar_Registro30ou40(TModuloGerador& dm, TClientDataSet& cds, const QString& tipo, const QString& documento,
                              bool semPercentual);

// SQL: the items of the entity's adhesions with the record they adhere to
// (CADPRO CP, CADPROLIC_DETALHE CD, CADPROLIC CPL, CADLIC CL, REGPRECODOC
// DOC); the key columns every query starts with; the fee criterion.
QString SQL_Origem();
extern const char* const kSqlChave;
extern const char* const kSqlTaxa;
// Record 10's joins: modality ML, session CS, phase-1 responsible DF and
// managing body FF.
extern const char* const kSqlJuntas10;

// The managing body's process number: what comes before its first "/".
QString Processo_Licitatorio(const QString& proclic);

// The adhesion term of a process beside the package, under its
// municipality, body, unit, adhesion number and exercise; none stored is an
// error.
void Exportar_Termo(TModuloGerador& dm, const QString& numlic, const QString& orgao, const QString& unidade,
                    const QString& unidadeConsorcio, const QString& exercicioAdesao, const QString& nroProcessoAdesao,
                    const QString& processoKwim);

} // namespace Adesao
