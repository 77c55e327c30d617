#pragma once
// The exemption file DISPENSA as every year that sends it writes it: each
// exemption or non-competition process of the submission (10) with its
// batches, items, items by batch, responsibles and quotations (11 to 15),
// its winners' items (16) or a public call's accredited suppliers (20), its
// discounts and additions (30, 40) and its works (50); its documents go
// beside the package. A year gives what its layout and selection change.
#include "generators/common/modulo/TModuloGerador.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Dispensa {

struct TAno {
    // The file's item in the package ("5.11 DISPENSA - ...").
    const char* titulo;
    // Where the documents link is typed (the advice of its check).
    const char* ondeLink;
    // Records 16 to 40 carry the foreign supplier's name.
    bool nomeEstrangeiro;
    // Record 15 ends with an amount written empty.
    bool cotacaoComValor;
    // Record 20 writes the state without its "00".
    bool ufSemZeros;
    // A rectified annulment or revocation is left out of the file.
    bool semAnulacaoRetificada;
};

void Gerar(TModuloGerador& dm, const TAno& ano);

// A process's documents beside the package, once per process in a run
// (`ultimo` holds the last one exported): by its registration type the
// annulment or revocation term, or the exemption term (for a modification
// the one of the rectification's date), then for a works process the works
// documents; a missing one is an error, but for the site photo. `anulacao`
// names an annulment's term (a revocation's is "DISPENSA_REVOGACAO_").
void Exportar_Documentos(TModuloGerador& dm, QString& ultimo, const QString& numlic, const QString& naturezaObjeto,
                         const QString& orgao, const QString& unidade, const QString& unidadeConsorcio,
                         const QString& exercicio, const QString& processo, const QString& tipoProcesso,
                         const QString& processoKwim, const QString& tipoCadastro = QStringLiteral("1"),
                         const QDate& dtRetif = QDate(), const char* anulacao = "DISPENSA_ANULACAO_");

} // namespace Dispensa

// The pieces a year's own copy of the file reads as every year does.
namespace DISPENSA_ {
QString Sql_Publicacao();
// The process's first publication (:PK_CADLIC, on CdsAux2) and its checks:
// date and vehicle, the article 24 warning, an opening after it.
struct TPublicacao {
    QString data;
    QDate dia;
    QString veiculo;
    bool encontrada = false;
};
TPublicacao Abrir_Publicacao(TModuloGerador& dm, const QString& pkCadlic);
void Verificar_Publicacao(TModuloGerador& dm, const TPublicacao& pub, const QString& processo);
void Verificar_Artigo(TModuloGerador& dm, TClientDataSet& cds, const QString& processo);
void Verificar_Abertura(TModuloGerador& dm, TClientDataSet& cds, const TPublicacao& pub, const QString& processo);
QString Sql_Responsaveis();
// The items won (:NUMLIC) or, for a public call, the accredited suppliers (:PK_CADLIC).
QString Sql_Fornecedores(bool chamadaPublica);
// The highest-discount (30) or lowest-addition (40) items (:EMPRESA, :PK_CADLIC).
QString Sql_Descontos(bool acrescimo);
QString Limpo(const QString& texto);
bool Artigo_24(const QString& artigo);
QStringList Certidoes(TModuloGerador& dm, const QString& pkDesfor);
QString Campos_Certidoes(const QStringList& c);
void Verificar_Certidoes(TModuloGerador& dm, TClientDataSet& cds, const QStringList& c);
// The checks of a works row (NUMOBRA, NROPROCESSO_KWIM, CLASSEOBJETO, the
// activities and their descriptions, CODFUNCAO, CODSUBFUNCAO, CODBEMPUBLICO):
// no works linked, or each of its court fields missing.
void Verificar_Obra(TModuloGerador& dm, TClientDataSet& cds);
} // namespace DISPENSA_
