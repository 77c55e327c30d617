#pragma once
// The 2018 generator's data module: the run dispatcher and the year's own
// writers of the court files (GeraAM_IDE ...), each in a source file named
// after its file; the profile's rows name them and the shared writers.
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <QStringList>

// The persons and products the monthly files cite (TListasRemessa) are read
// by the persons and items files, which the run calls last.
class TdmGera2018 : public TModuloGerador, public TListasRemessa {
public:
    TdmGera2018();
    // On another profile than the year's, which must outlive the module: a
    // test's changed copy of it.
    explicit TdmGera2018(const TPerfilAno& perfil);
    ~TdmGera2018() override;

    // The generation types, by their index in the type combo.
    enum TTipo { tIP, tAIP, tAM, tBALANCETE, tDCASP };

    // The run; false when a validation or a pre-check stopped it
    // (ComponenteFocus then names the control to focus).
    bool confirmar(int Entidade);

    // ---- A

    // ---- B

    // ---- C1

    // ---- C2

    // ---- E
    // The agreements received (CONV).
    void GeraAM_CONV();
    // The agreements granted (CONGE).
    void GeraAM_CONGE();

    // ---- F

    // ---- G

    // ---- H
    // The extra-budget items (EXT).
    void GeraAM_EXT();

    // ---- IP

    // ---- IPb

    // ---- AIP

    // ---- BALANCETE

    // ---- DCASP
};
