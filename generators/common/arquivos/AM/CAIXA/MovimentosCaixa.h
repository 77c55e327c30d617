#pragma once
// The cash file's movements: the month's cash book of the entity's cash
// accounts summed per funding source, movement and other account (12), with
// the revenue behind each cash revenue (13), and the file's records. The
// layout years that build their sources' balances
// each their own way share them.
#include "generators/common/formato/TCampo.h"
#include "generators/common/motor/TMotorGerador.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class TModuloGerador;

namespace MovimentosCaixa {

struct Fonte {
    QString codigo;
    double inicial = 0, final_ = 0;
};

struct Movimento {
    QString codReduzido, fonte, tipo, entrSaida, descricao, outraConta, fonteOutra;
    double valor = 0;
    QString identificaFR;
};

struct Receita {
    QString codReduzido, natureza, fonte;
    double valor = 0;
};

struct TCaixa {
    std::vector<Fonte> fontes;
    std::vector<Movimento> movimentos;
    std::vector<Receita> receitas;
    // The line of a source, null when it has none.
    Fonte* fonte(const QString& codigo);
    // A new movement line, numbered after the last one.
    Movimento& novo_Movimento(const QString& fonte, const QString& tipo, const QString& entrSaida,
                              const QString& descricao, const QString& outraConta, const QString& fonteOutra,
                              double valor, const QString& identificaFR);
};

double Centavos(double v);
QString Valor(double v);

// The entity's cash accounts (`D`) of the run's client base.
QString Sql_Contas_Caixa(TModuloGerador& dm);
// The selections of the sources' balances: the sums of the entries before
// :INISALDO (INICIAL) and up to :FIM (FINAL_), a missing side none.
QString Sql_Saldos_Caixa();
// Whether the entity has any.
bool Tem_Contas_Caixa(TModuloGerador& dm);
// The month of the run for the cash: its balance starts on the 1st (the
// 2nd in January, the 1st being the opening), ends on the month's last day;
// `valores` binds :EMPRESA, :INISALDO and :FIM.
struct TPeriodoCaixa {
    QDate inicio;
    QDate fim;
    TMotorGerador::TValores valores;
};
TPeriodoCaixa Periodo_Caixa(const TModuloGerador& dm);
// The cash of them all before :INISALDO and up to :FIM of `periodo` (with
// :EMPRESA), to the cent.
void Posicao_Caixa(TModuloGerador& dm, const TMotorGerador::TValores& periodo, double& inicial, double& final_);

// Adds the month's cash movements of each source of `ordem` (in its order,
// each once) to the movement and revenue lines; a source's movements
// go to it whether or not it has a line yet.
void Acumular(TModuloGerador& dm, TCaixa& caixa, const QStringList& ordem, const QDate& inicio, const QDate& fim);
// Its two steps: the month's cash movements into CdsAux2, summed per
// source, direction, kind, other account and revenue nature (a posting with
// revenues counts each revenue's own part, so that one of several natures
// counts once in all, not once per nature); and the movements of one
// source added to the lines, a transfer between the exercise's sources and
// the earlier ones as kind "94" where `entreExercicios94`.
void Abrir_Movimentos(TModuloGerador& dm, const QDate& inicio, const QDate& fim);
void Acumular_Fonte(TModuloGerador& dm, TCaixa& caixa, const QString& codigoFonte, bool entreExercicios94);

// The cash position (10), a source's line (11), one of its movements (12)
// and a revenue behind a cash revenue (13) by the year's table of it.
void Registro10(TModuloGerador& dm, double inicial, double final_);
void Registro11(TModuloGerador& dm, const Fonte& f);
void Registro12(TModuloGerador& dm, const Movimento& m);
using TCamposReceita = TTabelaCampos<Receita>;
void Registro13(TModuloGerador& dm, const Receita& r, const TCamposReceita& campos);

// Record 13 of the layouts that send the revenue's source in its first
// three characters; the amount as the record writes it; the tables of the
// file for comparing the years' layouts.
const TCamposReceita& Registro13_Fonte_Tres();
QString Valor_Receita(const Receita& r);
std::vector<TTabelaRegistro> Descrever(const TCamposReceita& registro13);

// The layouts of three-character sources, without funding identifier and
// CO code: each source (11) with its movements of a non-nil amount (12) and
// the revenues of each cash revenue (13), every line counted; the tables of
// the three records for comparing the years' layouts.
void Gravar_Fontes_Tres(TModuloGerador& dm, const TCaixa& caixa);
std::vector<TTabelaRegistro> Tabelas_Fontes_Tres();

} // namespace MovimentosCaixa
