#pragma once
// IDERP, the same file in every year that includes this header.
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QSet>
#include <QString>
#include <initializer_list>
#include <vector>

namespace Escritores {

// In December, the exercise's commitments inscribed as payables (10) with
// their split by funding source (11) and per funding source the cash against
// the payables of earlier exercises (20); other months "99" only.
// The year's rules: whether the commitment's date is part of the key its
// document rows are summed by; whether a commitment goes with its sources
// only when its kind and availability are marked too; and a year's own
// condition (" AND ...") on record 20's cash and payables of each entity
// and source (x: fonte, grupo the source group FONGRUPO), none by default.
struct TRegrasIDERP {
    bool dataNaChave = false;
    bool fontesSoComMarcas = false;
    QString (*caixaDoAno)() = nullptr;
};
void GeraAM_IDERP(TModuloGerador& dm, const TRegrasIDERP& regras);
// The rules `regras` binds, for the rule ledger.
std::vector<TRegraLida> Regras_IDERP(const TRegrasIDERP& regras = {});

// The writer's two steps, for a year that looks at the document between
// them. The document's rows of the entity summed into commitments (the
// configuration error logged when the store has none, but for a chamber);
// false when the document has no CO field, its availability never
// calculated (no document included).
struct TChaveIDERP {
    int empresa = 0;
    QString unidade;
    QString nroEmpenho;
    QString tipoResto;
    QString dispCaixa;
    QString datae;
    bool operator==(const TChaveIDERP&) const = default;
};
struct TInscricoesIDERP {
    struct Empenho {
        TChaveIDERP chave;
        double vlInscricao = 0;
        // Its rows in `fontes`, in the document's order.
        std::vector<size_t> fontes;
    };
    // A row's source; its commitment is the one whose `fontes` name it.
    struct Fonte {
        QString fonteRecurso;
        QString codco;
        double vlInscricaoFonte = 0;
    };
    std::vector<Empenho> empenhos;
    std::vector<Fonte> fontes;
};
bool Inscricoes_IDERP(TModuloGerador& dm, const TRegrasIDERP& regras, TInscricoesIDERP& inscricoes);
// Record 10 of commitment `e`, numbered `seq`, with its checks.
void Registro10_IDERP(TModuloGerador& dm, const TInscricoesIDERP::Empenho& e, const QString& seq);
// Records 10 and 11 of the layouts of three-character sources, record 11
// without a CO code: the document's commitments of the entity, each with
// its sources, every line counted in Contador.
// The sources of the document's rows come back.
QSet<QString> Registros10e11_IDERP_Fonte_Tres(TModuloGerador& dm);
// The cash per source into CdsAux2 (CODFONTRECURSOS, VLCAIXABRUTA,
// VLRSPEXERCICIOSANTERIORES, VLRESTITUIVEISRECOLHER,
// VLRESTITUIVEISATIVOFINANCEIRO, VLSALDODISPCAIXA and the latter never below
// zero, VLSALDODISPCAIXAPOSITIVO): the balances of every account's detail,
// the payables at the end of the exercise and the refundable balances of the
// extra-budget accounts, by entity and padded source pair, summed per source
// of the run's entity.
void Abrir_Caixa_IDERP_Detalhes(TModuloGerador& dm);

// The cash book up to :FIM summed per account detail, as `b` (CONTA, CONTAD,
// SALDO), for the cash sums to join to the details and their accounts: the
// book is read once, in its order, where joined entry by entry the engine
// read an account's entries once for each of its details.
QString Caixa_Somado_Por_Detalhe_IDERP();
// " FROM " those sums joined to the bank accounts' details (`dd`) and their
// accounts (`c`), " WHERE " the account is of kind 1 or 2 (a blank kind as 1) and the
// detail's court code a bank account's, for the caller's GROUP BY.
QString Caixa_Bancos_Por_Detalhe_IDERP();
// Record 20 of CdsAux2's current row, a source of three characters: its
// `valores`, the amounts the year's layout lists in their order.
void Registro20_IDERP_Fonte_Tres(TModuloGerador& dm, std::initializer_list<const char*> valores);
// Records 10 and 11 of the commitments, 20 of the cash per source, "99;"
// when none; the file then closes.
void Gravar_IDERP(TModuloGerador& dm, const TRegrasIDERP& regras, const TInscricoesIDERP& inscricoes);

} // namespace Escritores
