#pragma once
// Makes the main data module build the chart-of-accounts rules when it is
// created. Called once at program start, before DM exists.
void Instala_PCASP();
