#pragma once
// The opening file's parts that every year that sends it in the monthly
// package fills alike, whether from the shared walk or its own: the month's
// processes with the columns of record 10, their items and allocations, the
// checks of record 10 and the records of one process by the year's tables.
#include "generators/common/modulo/TModuloGerador.h"
#include "generators/common/formato/TCampo.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace AberturaLicitacao {

// The values of a record 10 to 14 of the file, each record filling its own.
struct TValores {
    QString registro{}, tipoCadastro{}, lei{}, orgao{}, unidade{}, exercicio{}, processo{};
    // Record 10.
    QString modalidade{}, natureza{}, dataAbertura{}, nroEdital{}, exercicioEdital{}, dataRecebimento{},
        criterioJulgamento{}, naturezaObjeto{}, objeto{}, nroConvidado{}, prazoTipo{}, prazo{},
        formaPagamento{}, criterioAceitabilidade{}, criterioAdjudicacao{}, porLote{}, microempresa{};
    // The notice's and the publications' dates, the works regime, the small
    // business's exclusive share and the hiring limit.
    QString dataEditalConvite{}, dataDiarioOficial{}, dataVeiculo1{}, veiculo1{}, dataVeiculo2{}, veiculo2{},
        regime{}, microempresaExclusiva{}, limiteContratacao{};
    // Records 11 to 14.
    QString lote{}, dscLote{}, codItem{}, nroItem{}, dataCotacao{}, valorUnitario{}, quantidade{}, valorMinimo{};
};
using TTabela = TTabelaCampos<TValores>;


// The values of a budget resource of a process (16).
struct TValores16 {
    QString registro = QStringLiteral("16");
    QString orgao{}, unidade{}, exercicio{}, processo{};
    QString orgaoSicom{}, unidadeOrcamentaria{}, funcao{}, subfuncao{}, programa{}, acao{};
    QString elemento = QStringLiteral(" ");
    QString natureza{}, fonte{};
    // The resource's allocated amount (the sum of its items' allocations).
    QString valor{};
};
using TTabela16 = TTabelaCampos<TValores16>;

// The month's processes on CdsAux, one row per process however many
// contracts it has (the works regime from its first contract that has one).
QString Sql_Processos(const QString& periodo = QString());
// The bid rows of the month's processes with their item (CP) and product
// (CE), and their condition after WHERE.
QString Lances();
QString Dos_Lances(const QString& periodo = QString());
// The court's item code of CE and the batch number of CP.
extern const char* const kCodItem;
extern const char* const kLote;
// The month's processes over CADLIC CL; `modalidades` the tendering ones.
// `periodo` (SQL over CL) in the queries below: the processes the year's
// month brings, TModuloEdital::SQL_Licitacoes_Mes when empty.
QString Do_Mes(const QString& modalidades, const QString& periodo = QString());
// The items' allocation balances of the month's processes, and their
// condition after WHERE.
QString Saldos();
QString Dos_Saldos();
// The items of the month's processes on CdsAux2 (the number that of the
// product's first row) and their allocations on CdsAux6.
void Abrir_Itens(TModuloGerador& dm, const QString& periodo = QString());
void Abrir_Alocacoes(TModuloGerador& dm);
// The month's batches on CdsAux1 and the items of batches on CdsAux3, of
// the processes `condicao` (SQL over CADLIC CL, from AND, empty for all)
// takes; the quotes on CdsAux4 with `lote` their batch (SQL over CP and CL);
// the detail items without allocation on cdsAux7 of `condicao` (SQL from
// AND, the month's conditions included).
void Abrir_Lotes(TModuloGerador& dm, const QString& condicao, const QString& periodo = QString());
void Abrir_Itens_Dos_Lotes(TModuloGerador& dm, const QString& condicao, const QString& periodo = QString());
void Abrir_Cotacoes(TModuloGerador& dm, const QString& lote, const QString& periodo = QString());
void Abrir_Sem_Alocacao(TModuloGerador& dm, const QString& condicao);
// The rows of `cds` of one process in the selection's order.
void Linhas_Processo(TClientDataSet& cds, qint64 chave, const std::function<void()>& porLinha);

// The checks of CdsAux's record 10 after its works regime, logged before it
// is written: to the official gazette's publication, then the dates'
// order.
void Verificar_Ate_Diario_Oficial_10(TModuloGerador& dm);
void Verificar_Datas_10(TModuloGerador& dm);
// The first medium's publication and its name, warned of between the
// gazette's checks and the dates'.
void Verificar_Veiculo_1(TModuloGerador& dm);

// One process's records, with the values its record 10 worked out.
struct Processo {
    TModuloGerador& dm;
    // The run's products cited, for the items file.
    QStringList& itens;
    qint64 chave = 0;
    QString processoKwim, orgao, unidade, exercicio, nroProcesso;
    QString naturezaObjeto, natureza, modalidade, criterioAdjudicacao, regime;

    void erro(const QString& c, const QString& d, const QString& r, bool aviso = false)
    {
        dm.Gravar_Log({c, d, r, aviso});
    }
    // Fields 1 to 5 of records 11 to 14.
    TValores valores(const char* registro) const
    {
        return {.registro = QLatin1String(registro),
                .orgao = orgao,
                .unidade = unidade,
                .exercicio = exercicio,
                .processo = nroProcesso};
    }
    void inicio10();
    void registro10(const TTabela& k10);
    void registro11(const TTabela& k11);
    void registro12(const TTabela& k12);
    void registro13(const TTabela& k13);
    void registro14(const TTabela& k14);
    // Whether the process commits the budget, so that it sends records 16:
    // a nature of procedure 1 or 3, no contest nor auction, an object nature
    // other than 4 to 6.
    bool com16() const;
    // The budget resource of CdsAux6's row (16).
    void registro16(const TTabela16& k16);
    void registros16(const TTabela16& k16);
};

// The amounts the month's processes foresee per budget card, each card's
// once however many of its items take it, with the card's classification
// (PK_CADLIC, CODUNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, NATUREZA,
// FONTE, FICHA, DESDOBRO, VALOR), without ORDER BY.
QString Sql_Previstas(TModuloGerador& dm, const QString& periodo = QString());
// Those amounts on CdsAux6, summed by the card's classification.
void Abrir_Previstas(TModuloGerador& dm, const QString& periodo = QString());
// The checks of CdsAux's record 10 after its works regime up to the
// gazette's publication, a documents' date after the month told without the
// process; `tipoLicitacao`: the kind of procurement checked too.
void Verificar_Ate_Diario_Oficial_Mes(TModuloGerador& dm, bool tipoLicitacao);

// The year's tables of the records.
struct TTabelas {
    const TTabela* registro10 = nullptr;
    const TTabela* registro11 = nullptr;
    const TTabela* registro12 = nullptr;
    const TTabela* registro13 = nullptr;
    const TTabela* registro14 = nullptr;
    const TTabela16* registro16 = nullptr;
};

// The tables of records 10 to 14 and 16 of the layouts whose record 10 has
// 34 fields and whose process number is 12 characters wide, and their
// descriptions for the comparison of years.
TTabelas Tabelas_Processo12();
std::vector<TTabelaRegistro> Descrever_Processo12();

// The processes of CdsAux (the month's, their details open) into the open
// file, "99" when none; `verificar` the year's checks of record 10 after its
// works regime. The products of records 12 to 14 go into `itens`.
void Escrever_Processos(TModuloGerador& dm, QStringList& itens, const TTabelas& tabelas,
                        const std::function<void()>& verificar);

} // namespace AberturaLicitacao
