#pragma once
// The annex module of the exercise 2021: annexes II to VIII on the shared
// statement-line engine with the 2021 quadro layouts, the revenue codes of
// the year's chart and the value routines that read the previous
// exercise's payables document and settings. Each annex's lines, queries
// and steps live in a file of their own (TdmAnexos2021_Anexo<N>.cpp); the
// 2022 module is this one with its year's differences.
#include "annexes/2021/ReceitaImpostos2021.h"
#include "annexes/2021/TCodigosReceita2021.h"
#include "annexes/engine/ListaEmpenhos.h"
#include "annexes/engine/TModuloAnexos.h"
#include "platform/decimal/Decimal.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class TRelatoriosAnexos2021;

class TdmAnexos2021 : public TModuloAnexos, public TCodigosReceita2021 {
public:
    TdmAnexos2021();
    ~TdmAnexos2021() override;

    // "II" -> anexoII ... "VIII" -> anexoVIII, exact codes only.
    TReport* relatorio(const QString& anexo) override;

    // The logged-in user's number, the key of the annex settings.
    QString getCodigoUsuario() const;

    // Earlier years' payables without cash paid in the period, of the
    // commitments the payables document lists (pagosNoDocumentoAnterior
    // tells whose); `fontes`,
    // when given, replaces the kind's sources ("E", "S", "F").
    Decimal rpPagoSemDisponibilidade(const QString& tipo, const QString& fontes = QString());
    // Payables inscribed with cash that were cancelled in the period.
    Decimal rpCancelado(const QString& tipo);
    // What the previous exercise's annex VIII stored.
    Decimal receitaFundebAnoAnterior();
    Decimal aplicacaoFundebAnoAnterior(const QString& tipo);

protected:
    // The sum of `sql`'s first column over the commitments, the text ending
    // in "IN (" and the numbers bound in chunks; in cents.
    Decimal somaEmpenhos(const QString& sql, const ListaEmpenhos& empenhos);
    // The previous exercise's database on the core's previous-year connection.
    bool abreAnoAnterior();
    // A value the previous exercise's annex VIII stored for the user; 0 when
    // missing or not a number.
    Decimal valorAnexoVIIIAnterior(const QString& chave);
    // The database whose payables document the paid routine reads: the
    // previous exercise's unless a later-told year reads its own.
    virtual bool pagosNoDocumentoAnterior() const { return true; }

    // The module of a later-told year: its own quadro layouts and the year
    // of its reports.
    TdmAnexos2021(std::vector<TLeiauteQuadro> leiautes, int anoRelatorios);

    // Which quadros have a fill and a formula step, and their settings.
    virtual std::optional<TPreenchimento> planoPreenchimento(const QString& anexo, const QString& quadro) const;
    virtual std::optional<TPlanoFormulas> planoFormulas(const QString& anexo, const QString& quadro) const;

    void carregaCodigosReceita() override { TCodigosReceita2021::carregaCodigosReceita(exercicio()); }

    // The year-end quadros print only when the period starts or ends in
    // November or December; an invalid period date raises.
    void visibilidadeQuadros() override;

    // Each annex's steps; a later-told year reuses those that are the same.
    void montaLinhasAnexoII();
    void calculaAnexoII();
    // Annex II in pieces: quadro I from the revenue query, its formulas and
    // then `reavaliadas` once more; quadro II from annex III's total applied.
    void calculaReceitaAnexoII(const TConsultaReceita2021& consulta, const std::vector<int>& reavaliadas);
    void abreReceitaAnexoII(const TConsultaReceita2021& consulta);
    void calculaAplicacaoAnexoII();
    void montaLinhasAnexoIII();
    void calculaAnexoIII();
    // Annex III: the layout of 2022 from that exercise on; quadros III and IV
    // only when their tables hold amounts.
    struct TTotaisAnexoIII {
        Decimal pago, restosImpostos, restosFundeb;
    };
    bool leiaute2022AnexoIII() const;
    TClientDataSet* quadroAnexoIII(const char* quadro);
    TTotaisAnexoIII despesaAnexoIII(bool leiaute2022, bool mesmaBase = false);
    void calculaAnexoIII2021();
    void calculaAnexoIII2022();
    // Annex III in pieces: quadros I to III of the year's layout (I and II
    // before 2022), quadro IV from its lines without line 2, which carries
    // the FUNDEB transfer's code and comes second.
    void montaLinhasAnexoIIIAteQuadroIII();
    void montaQuadroIVAnexoIII(std::span<const TLinhaFixa> semLinha2);
    // How a later year computes the 2022 layout.
    struct TVarianteAnexoIII2022 {
        bool mesmaBase = false;         // the expense joins within its client base
        bool auxilioFinanceiro = false; // the financial-aid deductions as "AUX_FIN"
        int linhaResultado = 10;        // quadro IV's net result
        // Before quadro II's formulas, and after quadro IV's.
        std::function<void(TClientDataSet& quadroII)> antesDasFormulas;
        std::function<void()> depoisDoQuadroIV;
    };
    void calculaAnexoIII2022(const TVarianteAnexoIII2022& v);
    void montaLinhasAnexoIV();
    void calculaAnexoIV();
    void montaLinhasAnexoV();
    void calculaAnexoV();
    void montaLinhasAnexoVI();
    void calculaAnexoVI();
    void montaLinhasAnexoVII();
    void calculaAnexoVII();
    // Annex VII over a year's quadro III and queries; quadros I, II and IV
    // and the steps are the same every year.
    struct TAnexoVII {
        std::span<const TLinhaFixa> quadroIII;
        QString sqlDespesa, sqlReceita;
        QString linhaRcl; // quadro III's adjusted net current revenue
        // Quadro III's key step; by default the engine's.
        std::function<void(TClientDataSet&, TDataSet&, const TPreenchimento&)> preencheQuadroIII =
            &TQuadrosAnexo::preenche;
    };
    void montaLinhasAnexoVII(std::span<const TLinhaFixa> quadroIII);
    void calculaAnexoVII(const TAnexoVII& a);
    // The personnel expense by category and branch; `mesmaBase` pairs rows
    // of one client base only.
    static QString sqlDespesaAnexoVII(bool mesmaBase);
    // Quadro III's parts "RECEITA", "DEDUCOES", "FUNDEB" and "INTRA", and a
    // part over the revenue's origin code whose first `digitos` digits are
    // in `codigos` (a fixed list).
    static QString receitaAnexoVII(const char* chave, bool mesmaBase);
    static QString receitaOrigemAnexoVII(const char* chave, int digitos, const char* codigos, bool mesmaBase);
    // One part of quadro III's query: the key and the amount over `resto`.
    static QString parteReceitaAnexoVII(const char* chave, const char* valor, const QString& resto);
    void montaLinhasAnexoVIII();
    void calculaAnexoVIII();
    // Annex VIII in two halves: quadros I to II_B, which hand on the paid
    // totals per column and the VAAT sums of capital and infant education,
    // and quadros II_C to IX.
    struct TTotaisAnexoVIII {
        Decimal pago[6]; // 118, 119, taxes, 166, 167, VAAT
        Decimal vaatPagoCapital, vaatPagoInfantil, vaatRPCapital, vaatRPInfantil;
    };
    void calculaAnexoVIIIAteQuadroIIB(TTotaisAnexoVIII& t);
    void montaLinhasAnexoVIIIDesdeQuadroIIC();
    void calculaAnexoVIIIDesdeQuadroIIC(const TTotaisAnexoVIII& t);
    // What a later-told year's annex VIII computes otherwise: its revenue
    // and expense joins kept within one client base (DB), and the percent
    // of the previous year's revenue allowed as surplus (line 30).
    struct TRegrasAnexoVIII {
        bool juntaPorBase = false;
        int superavitPermitido = 5;
    };
    virtual TRegrasAnexoVIII regrasAnexoVIII() const { return {}; }

private:
    int m_anoRelatorios = 2021;
    std::unique_ptr<TRelatoriosAnexos2021> m_relatorios;
    bool m_quadrosFimDeAno = true;
};
