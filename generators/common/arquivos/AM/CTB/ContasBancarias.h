#pragma once
// What the bank-accounts file (CTB) of the layout years that share its
// records does alike: the dates of the month, the account code and the
// balance kinds in SQL, the checks of an opened account, the accounts
// changed (40) and closed or reopened (50), and the December listing of the
// accounts; the records 10 to 31 of the years of seven-character sources
// are ContasSeteFontes'. Each year's writer calls them in its own order,
// with its own rules in between.
#include "generators/common/modulo/TModuloGerador.h"
#include "platform/decimal/Decimal.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

class TClientDataSet;

namespace ContasBancarias {

// Keys of the working sets: their fields compared without case, in order.
struct MenorSemCaixa {
    bool operator()(const QStringList& a, const QStringList& b) const;
    static int compara(const QString& a, const QString& b);
};
// The same compared as spelled: a code in another letter case is another
// account, in the order the selections sort their texts.
struct MenorExato {
    bool operator()(const QStringList& a, const QStringList& b) const;
    static int compara(const QString& a, const QString& b) { return a.compare(b, Qt::CaseSensitive); }
};
// The keys of the walk's sets: without case where the year's sets fold it
// (`semCaixa`), else as spelled.
struct MenorChave {
    bool semCaixa = true;
    int compara(const QString& a, const QString& b) const
    {
        return semCaixa ? MenorSemCaixa::compara(a, b) : MenorExato::compara(a, b);
    }
    bool operator()(const QStringList& a, const QStringList& b) const
    {
        return semCaixa ? MenorSemCaixa()(a, b) : MenorExato()(a, b);
    }
};

// `semFonte`: read from a detail without funding source (not the empty
// source of kind "4"), warned of as its line is written: the court's field
// goes blank.
struct Saldo {
    Decimal inicial;
    Decimal final_;
    bool semFonte = false;
};

struct Movimento {
    QString codReduzido;
    QString descricao;
    Decimal valor;
    bool semFonte = false;
};

// Key of a balance: CodCtb, CodFontRecursos, saldoCEC.
using Saldos = std::map<QStringList, Saldo, MenorChave>;
enum { sConta, sFonte, sCec };
// Key of a movement: CodCtb, CodFontRecursos, TipoMovimentacao,
// TipoEntrSaida, saldoCEC, CodCtbTransf, CodFonteCTBTransf, saldoCECTransf,
// codIdentificaFR.
using Movimentos = std::map<QStringList, Movimento, MenorChave>;
enum { mConta, mFonte, mTipoMov, mTipoES, mCec, mContaTransf, mFonteTransf, mCecTransf, mIdentFR };
// Key of a revenue detail: codReduzidoMov, EDeducaoDeReceita,
// IdentificadorDeducao, NaturezaReceita, CodFontRecursos, codco, saldoCEC.
using Receitas = std::map<QStringList, Decimal, MenorChave>;

// The month's dates (day.month.year): its first day, the start of its
// movements (the 2nd in January, whose 1st belongs to the opening balance)
// and its last day; with the values the selections bind: EMPRESA, MES, ANO,
// INI (first), SINI (start) and FIM (last).
struct Periodo {
    QString inicioMes;
    QString inicioSaldo;
    QString fimMes;
    TModuloGerador::TValores todos;
    TModuloGerador::TValores valores(std::initializer_list<const char*> nomes) const;
};
Periodo Periodo_Do_Mes(const TModuloGerador& dm);

// A field of the current row: its text without blanks, its money (0 when
// null), its date (empty when null), and money as the files write it.
QString texto(TClientDataSet& cds, const char* campo);
Decimal dinheiro(TClientDataSet& cds, const char* campo);
QString data(TClientDataSet& cds, const char* campo);
QString valor(const Decimal& v);
// One step of the window's progress, its messages handled.
void passo(TModuloGerador& dm);

// The account code the court knows: its court code, else the account.
QString Codigo_Conta(const char* alias);
// " AND ..." kept only when not closed, or closed in the month or later of the year.
QString Nao_Encerrada(const char* alias);
// The account's kind, a blank one taken as 1.
QString Tipo_Conta(const char* alias);
// " AND ..." kept only for a bank account: a cash account (kind 0) is the
// cash file's.
QString Conta_Bancaria(const char* alias);
// " FROM " the base's cash-book entries dated `limite` ("< :SINI",
// "<= :FIM") summed per account detail, CREDI - DEBIT as VALOR, as `b`,
// joined to the detail as `c` and its account as `a`, " WHERE " the account
// is the entity's, of a kind, opened by the month's end and not closed
// before the month. The book is read once and each detail's sum joined:
// joining every entry reads an account's entries once for each detail.
QString Livro_Somado_Por_Detalhe(const QString& limite);
// The balance kind of detail `d` of account `c`: the balances test the
// investment kinds first, the movements the pension-fund kind "4" first;
// without `previdencia` there is no kind "4".
QString Saldo_CEC(const char* d, const char* c, bool movimento, bool previdencia = true);
// A movement type followed by its revenue detail (record 22).
bool Eh_Receita(const QString& tipo);
// What a cash-book row of movement type `tipo` adds to its group: its
// receipt's VAREC for the revenues "01" and "04", minus it for "02" and
// "03", the entry's VALOR for any other type.
Decimal Valor_Do_Tipo(TClientDataSet& cds, const QString& tipo);
// "94" for a move between the exercise's sources and the earlier ones (an
// exit, `tipoMov` "2", from a source "1.." to an other account's "2..", or
// an entry, "1", into a "2.." from a "1.."); else `tipo`.
QString Tipo_Entre_Exercicios(const QString& tipo, const QString& tipoMov, const QString& fonte,
                              const QString& fonteOutra);
// The part of a text before the first "-" (all of it without one).
QString Antes_Do_Traco(const QString& texto);
// Its second "-" part, empty without a "-".
QString Segunda_Parte(const QString& texto);

// The check digit a number kept as one text ("1234-5") carries, none when
// it holds no "-": the year's rule.
using TDigito = QString (*)(const QString& texto);
// Whether the client keeps agency and account in the court's own columns
// (CADCLI.CONTATCE 'S').
bool Partes_Separadas();
// Agency, its digit, account number and its digit of an account row: the
// court's columns (AGENCIA_XML ...), or AGENCIA and CONTAC before their "-"
// with the digits after it (the registered DVAGENCIA first).
struct PartesConta {
    QString agencia, agenciaDV, conta, contaDV;
};
PartesConta Partes_Da_Conta(TClientDataSet& c, bool partesSeparadas, TDigito digito);
// The join of an opened account `dc` to its own agency row `ag`, by the
// account's key (FK_AGENCIA): its number, typed with the check digit or
// shared by two banks' agencies, would find none or two.
QString Agencia_Da_Conta();
// The checks of an opened account (bank, agency, name, number), each
// logged when empty, named by its CONTAC.
void Verificar_Conta10(TModuloGerador& dm, const QString& contac, const QString& banco, const PartesConta& partes,
                       const QString& nome);
// The sum of a detail dd's cash book (CREDI - DEBIT, 0 without any) whose
// DTLAN meets `%1` (say "< :SINI").
QString Soma_Caixa();

// Records 40 (the accounts changed, or linked to an agreement due in the
// period) and 50 (those closed or reopened in the month); each line counted.
void Gravar_Alteradas(TModuloGerador& dm, const Periodo& p);
// Record 40's selections, over :EMPRESA, :MES and :ANO: the open accounts
// changed in the month and not opened in it (CODCTB, NOME_COMPLETO, NROCONV
// and DTASSI, no agreement), and the open accounts with an agreement of
// kinds 4 to 7 (cv) that `condicao` keeps, the same columns.
QString Alteradas_Do_Mes();
QString Convenios_Das_Contas(const QString& condicao);
// Record 40 of each row of CdsAux5 (CODCTB, NOME_COMPLETO, NROCONV, DTASSI);
// each line counted.
void Gravar_Registros40(TModuloGerador& dm);
void Gravar_Encerradas(TModuloGerador& dm, const Periodo& p);

// December: the accounts whose bank statements go with the package, printed
// by `imprime` to the package's folder when there is one (never in a
// log-only run).
void Listagem_Extratos(TModuloGerador& dm, const Periodo& p,
                       const std::function<void(TClientDataSet&, const QString&)>& imprime);
// The end of the file alike in every year: records 40 and 50, December's
// listing through `imprime`, "99;" when nothing was written, and the close.
void Concluir_Arquivo(TModuloGerador& dm, const Periodo& p,
                      const std::function<void(TClientDataSet&, const QString&)>& imprime);
// The listing's report: its columns by field (ARQUIVO, BANCO, AGENCIA,
// CONTAC, CONTA, CODIGO_TCE, NOME) in the year's order.
void Relatorio_Extratos(TClientDataSet& contas, const QString& arquivo, const std::vector<const char*>& colunas);

} // namespace ContasBancarias
