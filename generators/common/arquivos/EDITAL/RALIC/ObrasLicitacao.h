#pragma once
// What the tenders' summary of the procurement-notice package writes alike
// in the years that share it, around its record 10: the works (record 11)
// and address (record 12) selections, the values of the file's records,
// which each year writes from its own field tables, and the advice of a
// works check.
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QString>
#include <memory>
#include <vector>

namespace ObrasLicitacao {

// The process and its tender: CADLIC CL joined to CADLICITACAO C.
extern const char* const kProcesso;
// The tenders of the entity with a notice publication in the month
// (:EMPRESA, :INICIO, :FIM), from WHERE.
QString Processos_Do_Mes(bool apenasObras);
// Record 10's selection: the month's published tenders (:EMPRESA, :INICIO,
// :FIM) with the columns of the record, joined to their notices by
// `publicacoes` (the year's join of PUBLICLIC PUB), one row per `chave`
// (NUMLIC, and CODPUBL for a row per notice), ordered by process number
// and publication date. Adhesions to another body's price registration
// (CARONA 'S') are left out; a null CARONA counts as 'N', and a blank one
// too when `caronaEmBrancoComoN`.
QString Processos_Publicados(bool apenasObras, const QString& publicacoes, const std::vector<const char*>& chave,
                             bool caronaEmBrancoComoN);
// What a year gives Processos_Publicados, for the rule ledger: its join of
// the notices (the year's own text, read in its statement) and the rest.
std::vector<TRegraLida> Regras_Processos_Publicados(const QString& publicacoes, const std::vector<const char*>& chave,
                                                    bool caronaEmBrancoComoN);
// The columns of a notice's record 10 the years read alike, over the
// process CL, its notice PUB and its works OB, up to the works regime; each
// followed by ", ".
QString Colunas_Processo_Publicado();
// The batch records 11 and 12 carry, as the year's layout takes it: the
// column NROLOTE of the works selection, which joins the process's items
// CP and the items' batches LT, and what the address selection joins to
// the process for that column.
struct TLote {
    const char* coluna;
    const char* juncaoEnderecos;
};
// The batch of a process priced globally: of its batches, else of the work.
extern const TLote kLotePrecoGlobal;
// The batch of the process's item, whatever the pricing; an address carries
// the batches of its process's items.
extern const TLote kLoteDoItem;
// Record 11's works, one row per work, batch and budget function; an
// item's function by its allocation in the suite's balance procedure, else
// its detail's allocation, else its own.
QString Obras(bool apenasObras, const TLote& lote = kLotePrecoGlobal);
// Record 12's addresses: the work's own location (in the client's city)
// when `adicionais` is false, else its further ones; coordinates as stored.
QString Enderecos(bool apenasObras, bool adicionais, const TLote& lote = kLotePrecoGlobal);
// The advice of a works field: the works register's tab and field.
QString Campo_Obra(const char* aba, const char* nome);

// The rows of `cds` whose `chave` column is `valor`, in the selection's order.
template <class F>
void Linhas(TClientDataSet& cds, const char* chave, const QString& valor, F porLinha)
{
    for (cds.First(); !cds.Eof(); cds.Next())
        if (CamposCds::campo(cds, chave).trimmed() == valor.trimmed())
            porLinha();
}

// One process's record 10 values that its records 11 and 12 repeat.
struct TProcesso {
    QString numlic, orgao, unidade, exercicio, numero, processoKwim, qtdLotes;
};

// The values of the file's records as the walks read them, each as a field
// takes it: every record's type, body, unit, exercise and process number;
// record 10's; the works' (11) and their addresses' (12), the coordinates
// as stored.
struct TValores {
    QString registro{}, orgao{}, unidade{}, exercicio{}, processo{};
    // Record 10: the amounts written, the dates as eight digits.
    QString tipoCadastro{}, motivo{}, lei{}, modalidade{}, naturezaProcedimento{}, edital{}, exercicioEdital{},
        dataPublicacao{}, dataEnvio{}, link{}, tipoLicitacao{}, naturezaObjeto{}, objeto{}, regime{},
        orcamentoSigiloso{}, valor{}, bdi{}, mesReferencia{}, origem{}, descricaoOrigem{}, lotes{};
    // Record 11: the work's number along the file.
    QString obra{}, classe{}, atividadeObra{}, atividadeServico{}, descricaoServico{}, atividadeEspecializada{},
        descricaoEspecializada{}, funcao{}, subFuncao{}, bemPublico{}, lote{};
    // Record 12: the postal code's digits.
    QString logradouro{}, numero{}, bairro{}, municipio{}, cep{}, latitude{}, longitude{};
};
using TTabela = TTabelaCampos<TValores>;

// The batch of records 11 and 12: none for a process of a single one.
QString Lote(TClientDataSet& cds, const TProcesso& p);
// The values of a record `registro` of process `p` on `cds`'s row: its
// body and unit, the row's exercise and process number.
TValores Valores_Processo(const char* registro, const TProcesso& p, TClientDataSet& cds);
// Record 11's values of the works row of `obras`, the work `numero` of the
// file.
TValores Valores_Obra(const TProcesso& p, TClientDataSet& obras, const QString& numero);
// Record 12's values of the address row of `enderecos`, of the work
// `numero` of the file.
TValores Valores_Endereco(const TProcesso& p, TClientDataSet& enderecos, const QString& numero);

// Records 11 of a tender's works in `obras` (the Obras selection), each
// followed by the addresses in `enderecos` (the Enderecos union) of that
// work and batch as record 12, in the year's tables, the coordinates checked
// as nine characters as stored; the works numbered along the file, each
// line counted in dm.Contador.
struct TEscritorObras {
    TModuloGerador& dm;
    TClientDataSet& obras;
    TClientDataSet& enderecos;
    // The year's records 11 and 12.
    const TTabela& registro11;
    const TTabela& registro12;
    // The client's municipality, which bounds the coordinates.
    QString ibge, cidade;
    int numeroObra = 0;
    // The range checks keep their connections to the file's end.
    std::shared_ptr<void> verificacoes;

    void Registros11e12(const TProcesso& p);

private:
    void Registros12(const TProcesso& p, const QString& seqObra, const QString& lote, const QString& numero,
                     const QString& obra);
};

// A sent process's record 10 as the walk read and checked it.
struct TRegistro10 {
    const TProcesso& p;
    TClientDataSet& cds;
    // The registration type, the nature of the object, the works regime
    // (only for works and purchases for works), the origin of the funds and
    // its description (only for other origins).
    QString tipo, natureza, regime, origem, descricaoOrigem;
};
// Record 10's values of the columns every year's selection has (`link` the
// run's).
TValores Valores10(const TRegistro10& r, const QString& link);
// What the years' tenders' summaries differ in: the advice of a missing
// documents' link and the tables of the file's records.
struct TAnoLicitacoes {
    TTextoAno ondeLink;
    const TTabela& registro10;
    const TTabela& registro11;
    const TTabela& registro12;
};
// The tenders' summary into the open file: the month's control filed for
// the processes of `sql` (:EMPRESA, :INICIO, :FIM in `valores`); for each row
// of the current submission, its checks, record 10, its documents and, for
// works, records 11 and 12; "99;" when no line was written.
// The rules `ano` binds, for the rule ledger.
std::vector<TRegraLida> Regras(const TAnoLicitacoes& ano);

void Escrever_Licitacoes(TModuloGerador& dm, const QString& sql, const TModuloGerador::TValores& valores,
                         const TAnoLicitacoes& ano);

} // namespace ObrasLicitacao
