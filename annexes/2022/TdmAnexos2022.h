#pragma once
// The annex module of the exercise 2022: the 2021 module with the year's
// differences. Its tables and steps are those of 2021 read with the 2022
// data (TLeiautesAnexos2022); an annex that differs gives its own steps from
// a file of its own (TdmAnexos2022_Anexo<N>.cpp).
#include "annexes/2021/TdmAnexos2021.h"

class TdmAnexos2022 : public TdmAnexos2021 {
public:
    TdmAnexos2022();
    ~TdmAnexos2022() override;

protected:
    std::optional<TPreenchimento> planoPreenchimento(const QString& anexo, const QString& quadro) const override;
    std::optional<TPlanoFormulas> planoFormulas(const QString& anexo, const QString& quadro) const override;

    // Every quadro prints for every period.
    void visibilidadeQuadros() override {}
    // Annex II quadro I prints in ORDENACAO order, computed in LINHA order.
    std::vector<std::pair<QString, QString>> ordenadosNaImpressao() const override;

    // Annexes II and III refuse a salary-floor law that is not a number
    // before anything is computed (annex II computes annex III).
    void validaEntradas(const QString& anexo) override;
    // The paid routine reads the year's own payables document.
    bool pagosNoDocumentoAnterior() const override;

    // Annex II: the fuel-tax group (lines 67 to 72) printed after line 53,
    // the revenue joined within its client base.
    void montaLinhasAnexoIIDoAno();
    void calculaAnexoIIDoAno();
    // Annex III: quadro IV with the financial aid (line 10) and its net
    // result on line 11, the typed quadro II lines 11 and 12, quadro V.
    void montaLinhasAnexoIIIDoAno();
    void calculaAnexoIIIDoAno();
    void digitadosQuadroIIAnexoIII(TClientDataSet& quadroII);
    void preenchePisosAnexoIII();
    // Annex VII: quadro III of thirteen lines, joins within one client base.
    void montaLinhasAnexoVIIDoAno();
    void calculaAnexoVIIDoAno();
    static QString sqlReceitaAnexoVII2022();
    // Annex VIII: the 2021 lines with the year's two texts; joins within
    // one client base and a 10 % surplus.
    void montaLinhasAnexoVIIIDoAno();
    TRegrasAnexoVIII regrasAnexoVIII() const override;
};
