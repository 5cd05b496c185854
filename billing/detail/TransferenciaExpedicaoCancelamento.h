#pragma once
// Gives the invoice cancellation dialog of the e-document windows the expedition transfer
// window of the load billing detail.
void RegistraTransferenciaExpedicaoCancelamento();
