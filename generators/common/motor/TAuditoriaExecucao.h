#pragma once
// The database audit log of the main connection during a run, as the year's
// profile says: off from the guard's start while the run writes (its repairs
// switch it on for their own statements) and on again when the guard ends,
// at every way out of the run (a validation stop, the end of the writers or
// an exception). With the profile's switch off the guard does nothing.
class TAuditoriaExecucao {
public:
    explicit TAuditoriaExecucao(bool desligar);
    ~TAuditoriaExecucao();
    TAuditoriaExecucao(const TAuditoriaExecucao&) = delete;
    TAuditoriaExecucao& operator=(const TAuditoriaExecucao&) = delete;

private:
    static void muda(bool ligado);

    bool m_desligada;
};
