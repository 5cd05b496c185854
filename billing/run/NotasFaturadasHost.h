#pragma once
// The billed-invoice list of a load billed without distribution has no caller among the
// system's windows (only the invoice builder of a distributing company opens it): the host's
// menu opens it, on the load ticked in the billing window when that window is open, otherwise
// on the load the clerk names. Shown modally either way, as its caller in the system shows it.
void AbreNotasFaturadasHost();
