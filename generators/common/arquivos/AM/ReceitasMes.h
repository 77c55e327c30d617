#pragma once
// The revenue files of the layouts whose sources have three digits and no CO
// code (PAREC, REC, ARC): a record's values read from a nature's or a
// source's row, and the walk that writes each nature's line followed by its
// sources' lines. Each year gives its own tables and queries.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace ReceitasMes {

// A row of `cds` (a nature's or a source's) and its sequence number.
struct TValores {
    TModuloGerador& dm;
    TClientDataSet& cds;
    QString sequencia;
};

QString sequencia(const TValores& v);
QString orgao(const TValores& v);
QString deducao(const TValores& v);
QString identDeducao(const TValores& v);
QString natureza(const TValores& v);
QString regularizacao(const TValores& v);
QString anoRepasse(const TValores& v);
QString emenda(const TValores& v);
QString fonte(const TValores& v);
QString tipoDocumento(const TValores& v);
QString nroDocumento(const TValores& v);
QString nroConvenio(const TValores& v);
QString dataAssinatura(const TValores& v);
QString nroContratoOp(const TValores& v);
QString dataAssinaturaOp(const TValores& v);
QString tipoAtualizacao(const TValores& v);
// The amount as kept, and without its sign.
QString valor(const TValores& v);
QString semSinal(const TValores& v);

// The records of the layouts whose collections go by transfer and
// amendment: the nature's (REC 10), and the sources' with their documents
// (REC 11, ARC 21 unsigned).
const TTabelaCampos<TValores>& Registro10_Repasse();
const TTabelaCampos<TValores>& Registro11_Documentos();
const TTabelaCampos<TValores>& Registro21_Documentos();
// REC 10 of the layouts whose collections say no transfer: the nature's
// without the regularization, its year and the amendment.
const TTabelaCampos<TValores>& Registro10_Sem_Repasse();

// The reversal per nature of the layouts of three-digit sources (ARC 20):
// the organ before the sequence, the amount unsigned.
const TTabelaCampos<TValores>& Registro20_Estorno();

// The contributor's document of a source's row of a pension-fund nature
// (1218, 7218), each field logged under record `registro` when missing.
void Verificar_Contribuinte(TModuloGerador& dm, const QString& registro, const QString& natureza,
                            TClientDataSet& fonte);
// Whether `natureza` begins with one of `prefixos`.
bool Com_Prefixo(const QString& natureza, const QStringList& prefixos);
// The pension-fund natures.
const QStringList& Naturezas_RPPS();

// The month's budget-revenue postings of the entity (:EMPRESA, :INICIO,
// :FIM), plain revenues then deductions (whose nature is the one of the
// account ded they deduct from), each with its deduction flag and
// identifier, the year's `colunas` (over the posting re, its account rd,
// the nature's code rto, the contributor f and the agreement cv; ending in
// ", ") and its amount `valor`, signed as collected: collections, or with
// `correcao` reversals.
QString SQL_Postagens(const QString& colunas, bool correcao);
// A source's columns of SQL_Postagens: the funding source `fonte`, the
// contributor's document where the condition `rpps` holds and the
// agreement's number and signature where `convenio` holds.
QString SQL_Documentos(const QString& fonte, const QString& rpps, const QString& convenio);

// The month's collections of the entity's budget revenue or, `correcao`,
// its reversals, per deduction flag, identifier and nature, and, `repasse`,
// transfer regularization, year and amendment; with `detalhe` per funding
// source and documents too, the agreement asked of the natures beginning
// with one of `convenios` on the sources 122, 123, 124 and 142. Its
// parameters are Valores_Receitas.
QString SQL_Receitas(const TModuloGerador& dm, bool correcao, bool detalhe, bool repasse,
                     const QStringList& convenios);
TModuloGerador::TValores Valores_Receitas(const TModuloGerador& dm, bool detalhe, const QStringList& convenios);
// Both statements of SQL_Receitas: per nature into `naturezas`, per source
// into `fontes`.
void Abrir_Receitas(TModuloGerador& dm, bool correcao, bool repasse, const QStringList& convenios,
                    TClientDataSet& naturezas, TClientDataSet& fontes);

// The documents a source's row must carry by the nature of its record: the
// contributor's under record `registro`, the agreement's of the natures
// beginning with one of `convenios` on the sources 122, 123, 124 and 142
// under record 11 in both files, the advice naming every prefix.
void Verificar_Fonte(TModuloGerador& dm, const QString& registro, const QString& natureza, TClientDataSet& cds,
                     const QStringList& convenios);

// The corrections between natures (ARC 10) and sources (11, 12), one record
// 10 per entity of code 0, each followed by a record 11 and a record 12 per
// such entity, every field empty and the amount 0 (the suite keeps no
// corrections); with `verificar` each field logged as missing. Outside the
// file's count.
void Gravar_Correcoes(TModuloGerador& dm, bool verificar);
// ARC's tables: the corrections', Registro20_Estorno and
// Registro21_Documentos.
std::vector<TTabelaRegistro> Tabelas_ARC();

// A collection's or reversal's sources by deduction flag, identifier,
// nature, transfer year and amendment: a deduction's sources are those of
// its own identifier, so two deductions of one nature never repeat each
// other's totals.
QString Chave_Fonte_Por_Identificador(TClientDataSet& cds);

// The same by deduction flag, identifier and nature, where the records say
// no transfer.
QString Chave_Fonte_Da_Deducao(TClientDataSet& cds);

// The checks of a source's row (`fonte`) of the nature `natureza`.
using TVerificaFonte = std::function<void(const QString& natureza, TClientDataSet& fonte)>;

// The lines of the open file: each row of `naturezas` (its deduction code
// checked, and by `verificacao` when given) with the rows of `fontes` of its
// key, each checked by `verificaFonte` when given; "99;" when none. Both
// datasets are closed after.
void Gravar_Naturezas(TModuloGerador& dm, TClientDataSet& naturezas, TClientDataSet& fontes,
                      QString (*chave)(TClientDataSet&), const TTabelaCampos<TValores>& registro,
                      const TTabelaCampos<TValores>& detalhe, const TVerificaFonte& verificaFonte,
                      void (*verificacao)(TModuloGerador&, TClientDataSet&));

// The month's collections (records 10 and 11) or, `correcao`, reversals (20
// and 21) of SQL_Receitas into the open file over Gravar_Naturezas, from
// `naturezas` and `fontes`, each source's documents checked under its
// record.
void Gravar_Receitas(TModuloGerador& dm, bool correcao, bool repasse, const QStringList& convenios,
                     QString (*chave)(TClientDataSet&), const TTabelaCampos<TValores>& registro,
                     const TTabelaCampos<TValores>& detalhe, TClientDataSet& naturezas, TClientDataSet& fontes);

// ARC of the layouts whose reversals say no transfer: the corrections of
// Gravar_Correcoes (`verificarCorrecoes`), then the reversals (records 20
// and 21, a deduction's sources those of its own identifier), the agreement
// asked of the natures beginning with one of `convenios`; "99;" when there
// is no reversal. Opened by the running writer's title and closed here.
void Gravar_ARC(TModuloGerador& dm, bool verificarCorrecoes, const QStringList& convenios);

} // namespace ReceitasMes
