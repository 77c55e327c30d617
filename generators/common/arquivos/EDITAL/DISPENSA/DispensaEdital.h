#pragma once
// The exemption file DISPENSA as every year that sends it writes it: each
// exemption or non-competition process of the submission (10) with its
// batches, items, items by batch, responsibles and quotations (11 to 15),
// its winners' items (16) or a public call's accredited suppliers (20), its
// discounts and additions (30, 40) and its works (50); its documents go
// beside the package. A year gives what its selection changes and the tables
// of its records' fields over the values below.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Dispensa {

// The values of a record of the file, each record filling its own; a year's
// table names them with Membro (or a function of its own where it takes a
// field otherwise).
struct TValores {
    QString registro{}, tipoCadastro{}, orgao{}, unidade{}, unidadeConsorcio{}, exercicio{}, nroProcesso{},
        tipoProcesso{};
    // Record 10.
    QString dscCadastro{}, lei{}, dataAbertura{}, naturezaObjeto{}, criterio{}, objeto{}, justificativa{},
        razao{}, vlRecurso{}, link{}, dataPublicacao{}, veiculo{}, porLote{}, email{};
    // Records 11 to 40.
    QString lote{}, dscLote{}, codItem{}, nroItem{}, tipoResponsavel{}, cpf{}, preco{}, quantidade{}, valorItem{},
        tipoDocumento{}, documento{}, nomeEstrangeiro{}, inscricaoEstadual{}, uf{}, dataCredenciamento{},
        percentual{};
    // The supplier's certificates: number, issue and validity of types 01
    // (INSS), 02 (FGTS) and 03 (labour debts).
    QString nroInss{}, emissaoInss{}, validadeInss{}, nroFgts{}, emissaoFgts{}, validadeFgts{}, nroCndt{},
        emissaoCndt{}, validadeCndt{};
};
using TTabela = TTabelaCampos<TValores>;
// The records 10 to 14 as the years that write them alike list their fields.
const TTabela& Tabela10();
const TTabela& Tabela11();
const TTabela& Tabela12();
const TTabela& Tabela13();
const TTabela& Tabela14();
// Records 15, 16, 20 and 30 or 40 with the foreign supplier's name (16 to
// 40) and the closing amount of a sale of assets (15), as the layouts that
// list them list them; a layout without one of these fields takes the table
// without it (Sem_Campo).
const TTabela& Tabela15();
const TTabela& Tabela16();
const TTabela& Tabela20();
const TTabela& Tabela30ou40();

// What the records of a process repeat: its body and unit, exercise, number
// and type.
struct TCabecalho {
    TModuloGerador::TResponsavelEdital r{};
    QString exercicio{}, nroProcesso{}, tipoProcesso{};
};
// Records 11, 12, 13 and 15 of a row of their selections: its own exercise,
// number and type, and the batch, description, item, number, price and
// quantity it has.
TValores Valores_Item(const char* registro, const TCabecalho& c, TClientDataSet& cds);
// Record 14 of a row of DISPENSA_::Sql_Responsaveis.
TValores Valores_Responsavel(const TCabecalho& c, TClientDataSet& cds);
// The winners' items and a public call's accredited suppliers of a row of
// DISPENSA_::Sql_Fornecedores, with their certificates (DISPENSA_::Certidoes).
TValores Valores_Fornecedor(const char* registro, const TCabecalho& c, TClientDataSet& cds,
                            const QStringList& certidoes);
// Records 30 and 40 of a row of DISPENSA_::Sql_Descontos (or the year's own).
TValores Valores_Desconto(const char* registro, const TCabecalho& c, TClientDataSet& cds);

// A year's records: 30 and 40 share one layout.
struct TTabelas {
    const TTabela* registro10 = nullptr;
    const TTabela* registro11 = nullptr;
    const TTabela* registro12 = nullptr;
    const TTabela* registro13 = nullptr;
    const TTabela* registro14 = nullptr;
    const TTabela* registro15 = nullptr;
    const TTabela* registro16 = nullptr;
    const TTabela* registro20 = nullptr;
    const TTabela* registro30ou40 = nullptr;
};
struct TAno {
    // Where the documents link is typed (the advice of its check).
    TTextoAno ondeLink;
    // SQL over CADLIC CL: the year's own conditions of the process
    // selection, each opening with AND; empty, none.
    TSqlAno condicoes{};
    TTabelas tabelas;
};

void Gerar(TModuloGerador& dm, const TAno& ano);
// The rules `ano` binds, for the rule ledger (its tables are none).
std::vector<TRegraLida> Regras(const TAno& ano);

// A process's documents beside the package, once per process in a run
// (`ultimo` holds the last one exported): by its registration type the
// annulment or revocation term, or the exemption term (for a modification
// the one of the rectification's date), then for a works process the works
// documents; a missing one is an error, but for the site photo.
void Exportar_Documentos(TModuloGerador& dm, QString& ultimo, const QString& numlic, const QString& naturezaObjeto,
                         const QString& orgao, const QString& unidade, const QString& unidadeConsorcio,
                         const QString& exercicio, const QString& processo, const QString& tipoProcesso,
                         const QString& processoKwim, const QString& tipoCadastro = QStringLiteral("1"),
                         const QDate& dtRetif = QDate());

} // namespace Dispensa
