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

    // The paid routine reads the year's own payables document.
    bool pagosNoDocumentoAnterior() const override;
    // Annex VIII: the 2021 lines with the year's two texts; joins within
    // one client base and a 10 % surplus.
    void montaLinhasAnexoVIII2022();
    TRegrasAnexoVIII regrasAnexoVIII() const override;
    // Annex VII: quadro III of thirteen lines, joins within one client base.
    void montaLinhasAnexoVII2022();
    void calculaAnexoVII2022();
    static QString sqlReceitaAnexoVII2022();
};
