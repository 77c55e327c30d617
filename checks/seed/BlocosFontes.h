#pragma once
// The state blocks of the funding-source seed, one per state, each in
// checks/seed/<UF>.cpp (see TExecutorFontes.h for how a block is written).
class TExecutorFontes;

void Fontes_CE(TExecutorFontes& x);
void Fontes_RN(TExecutorFontes& x);
void Fontes_RR(TExecutorFontes& x);
void Fontes_PB(TExecutorFontes& x);
void Fontes_PI(TExecutorFontes& x);
void Fontes_TO(TExecutorFontes& x);
void Fontes_SE(TExecutorFontes& x);
void Fontes_BA(TExecutorFontes& x);
void Fontes_AL(TExecutorFontes& x);
void Fontes_SP(TExecutorFontes& x);
void Fontes_PA(TExecutorFontes& x);
void Fontes_PE(TExecutorFontes& x);
void Fontes_MG(TExecutorFontes& x);
void Fontes_RO(TExecutorFontes& x);
void Fontes_RS(TExecutorFontes& x);
void Fontes_GO(TExecutorFontes& x);
void Fontes_MA(TExecutorFontes& x);
void Fontes_MT(TExecutorFontes& x);
void Fontes_MS(TExecutorFontes& x);
void Fontes_AM(TExecutorFontes& x);
