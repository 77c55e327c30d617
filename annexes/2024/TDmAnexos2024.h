#pragma once
// The annex module of the exercise 2024: annexes II to VIII on the shared
// statement-line engine, with the revenue codes of 2024 as its own fields and
// the payables routines of 2024. Each annex's lines, queries and steps live in
// a file of their own (TDmAnexos2024_Anexo<N>.cpp).
#include "annexes/2024/ClassificacaoPessoal2024.h"
#include "annexes/2024/TCodigosReceita2024.h"
#include "annexes/2024/TPoderesPessoal.h"
#include "annexes/engine/TModuloAnexos.h"
#include "platform/decimal/Decimal.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class TClientDataSet;
class TRelatoriosAnexos2024;
class TRestosAnexos2024;

class TDmAnexos2024 : public TModuloAnexos, public TCodigosReceita2024 {
public:
    TDmAnexos2024();
    ~TDmAnexos2024() override;

    // "II" -> anexoII ... "VIII" -> anexoVIII, exact codes only.
    TReport* relatorio(const QString& anexo) override;

    // The logged-in user's number, the key of the annex settings.
    QString getCodigoUsuario() const;

    Decimal rpPagoSemDisponibilidade(const QString& tipo, const QString& grupo);
    Decimal rpPagoSemDisponibilidadeFonte(const QString& tipo, const QString& area, const QString& grupo);
    virtual Decimal rpCancelado(const QString& tipo, const QString& area);
    Decimal rpInscritoSemDisponibilidade(const QString& tipo, const QString& area);

protected:
    // The module of a later-told year: its own quadro layouts, and the year
    // whose report layouts it prints (those of 2024 with that year's
    // differences).
    TDmAnexos2024(std::vector<TLeiauteQuadro> leiautes, int anoRelatorios);

    // The payables routines of the module's connection.
    TRestosAnexos2024& rotinasRestos() { return *m_restos; }

    void validaEntradas(const QString& anexo) override;
    void carregaCodigosReceita() override { TCodigosReceita2024::carregaCodigosReceita(); }
    std::vector<std::pair<QString, QString>> ordenadosNaImpressao() const override;

    // Each annex's steps; a later-told year reuses those that are the same.
    void montaLinhasAnexoII();
    void calculaAnexoII();
    void montaLinhasAnexoIII();
    void calculaAnexoIII();
    void validaAnexoIII() const;
    // Annex III's pieces that a later year shares. The fixed lines, where
    // `trocasQuadroII` replaces the quadro II lines of the same LINHA.
    void gravaLinhasAnexoIII(std::span<const TLinhaFixa> trocasQuadroII);
    // Quadro I written from the spending query; the paid total.
    Decimal despesaQuadroIAnexoIII();
    // Year-end payables of groups 500, 718 and 502; 0 outside a year-end.
    struct TSaldosAnexoIII {
        Decimal s500, s718, s502;
    };
    TSaldosAnexoIII saldosAnexoIII();
    Decimal transferidoFundebAnexoIII();
    // The RREO figures of the month: FUNDEB unused, FUNDEB payables cancelled.
    Decimal fundebNaoUtilizadoAnexoIII();
    Decimal fundebCanceladoAnexoIII();
    // Quadro II lines 1 to 21 from `valor` (by LINHA), then its formulas.
    void gravaQuadroIIAnexoIII(const std::array<Decimal, 23>& valor);
    void preenchePisosAnexoIII();
    void montaLinhasAnexoIV();
    void calculaAnexoIV();
    void montaLinhasAnexoV();
    void calculaAnexoV();
    void montaLinhasAnexoVI();
    void calculaAnexoVI();
    // The revenue of annexes II and IV into cdsAUX, and the tax lines they share.
    void abreReceitaImpostos(bool deducaoIVVC);
    void gravaLinhasImpostos(const QString& anexo);
    // A quadro I line of annexes II and IV that a later year adds.
    struct TLinhaReceita {
        int linha;
        int grupo;
        QString descricao;
        QString filtro;
        int ordenacao;
    };
    // Quadros I and II of annex II, and I to III of annex IV: `aposIRRF`
    // written after the IRRF deduction (line 43), line 54 summing `subtotal`
    // (2024's own when empty).
    void gravaLinhasAnexoII(const std::vector<TLinhaReceita>& aposIRRF, const QString& subtotal);
    void gravaLinhasAnexoIV(const std::vector<TLinhaReceita>& aposIRRF, const QString& subtotal);
    // Quadro II of annexes II and IV from the revenue A and the amount applied C.
    static void preencheAplicacao(TClientDataSet& q2, const Decimal& a, const Decimal& c);
    void montaLinhasAnexoVIII();
    void calculaAnexoVIII();
    // Annex VIII pieces a later-told year shares: the lines of quadros I to
    // V, and the 2024 lines `de` to `ate` of quadro VI; the computation up to
    // quadro VI line 27, false when a message stopped it; one line of quadro
    // VI from the RREO codes 56 and 57 (`coluna` of the first bimester or of
    // the month of dataFim), false when it stopped; quadro VI's formulas.
    void montaLinhasAnexoVIIIAteQuadroV();
    void montaQuadroVIAnexoVIII(int de, int ate);
    bool calculaAnexoVIIIAteLinha27();
    bool calculaLinhaVIAnexoVIII(int linha, bool bimestral, const char* coluna, int numero);
    void calculaFormulasVIAnexoVIII();
    void montaLinhasDespesaAnexoVIII();
    // Quadros II_A to II_C; hands on the VAAT paid sums of capital and of
    // early-childhood education.
    void calculaDespesaAnexoVIII(Decimal& vaatCapital, Decimal& vaatInfantil);
    void montaLinhasAnexoVII();
    void calculaAnexoVII();
    // Annex VII pieces a later-told year shares: the fixed lines of quadros I
    // and IV and the 2024 lines `de` to `ate` of quadro III; the three
    // columns of a line of quadro II or IV assigned; quadro I from the
    // spending in cdsAUX, giving the gross total and adding each row to the
    // class `classifica` gives it; quadro III filled and evaluated, giving
    // the value of line `linhaAjustada`; quadro IV from the adjusted revenue
    // and the spending for the limit.
    void montaQuadroIAnexoVII();
    void montaReceitaAnexoVII(int de, int ate);
    void montaQuadroIVAnexoVII();
    static void atribuiLinhaAnexoVII(TClientDataSet& t, int linha, const TPoderesPessoal& v);
    TPoderesPessoal gravaDespesaAnexoVII(TExclusaoPessoal (*classifica)(const QString&, const QString&),
                                         std::array<TPoderesPessoal, 8>& classes);
    Decimal calculaReceitaAnexoVII(const QString& sql, int linhaAjustada);
    void calculaQuadroIVAnexoVII(const Decimal& r, const TPoderesPessoal& limite);

private:
    int m_anoRelatorios = 2024;

    std::unique_ptr<TRestosAnexos2024> m_restos;
    std::unique_ptr<TRelatoriosAnexos2024> m_relatorios;
};
