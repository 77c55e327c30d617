#pragma once
// The annex module of the exercise 2023: the 2024 module with the year's
// differences and nothing else. Where the year is the same (annexes V and
// VI, the FUNDEB spending quadros, the print flow, the payables routines but
// the cancelled ones) the 2024 steps run as they are; the annexes that
// differ have their own steps, each in a file of its own
// (TDmAnexos2023_Anexo<N>.cpp), given to the 2024 frame in the constructor.
#include "annexes/2024/TDmAnexos2024.h"

class TDmAnexos2023_oficial : public TDmAnexos2024 {
public:
    TDmAnexos2023_oficial();
    ~TDmAnexos2023_oficial() override;

    // Payables cancelled in the period, only those of the commitments the
    // previous exercise's payables document lists.
    Decimal rpCancelado(const QString& tipo, const QString& area) override;

protected:
    // The 2024 codes, the ten whose last part is "._" ending ".X".
    void carregaCodigosReceita() override;

private:
    void montaLinhasAnexoVII2023();
    void calculaAnexoVII2023();
    void montaLinhasAnexoVIII2023();
    void calculaAnexoVIII2023();
    // Annexes II, III and IV of the year (TDmAnexos2023_Anexo<N>.cpp).
    void montaLinhasAnexoII2023();
    void montaLinhasAnexoIII2023();
    void calculaAnexoIII2023();
    void montaLinhasAnexoIV2023();
    // The rural land tax rows of annexes II and IV, ORDENACAO LINHA + `deslocamento`.
    std::vector<TLinhaReceita> linhasItr2023(int deslocamento) const;
};
