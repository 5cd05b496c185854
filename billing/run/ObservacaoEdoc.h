#pragma once
// Lets the e-document manager windows open the observation editor of this folder.
void RegistraObservacaoEdoc();
