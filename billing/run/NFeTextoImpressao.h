#pragma once
// Lets the billed-invoice list's printing hand its NF-e invoices to the text-layout export.
void RegistraNFeTextoImpressao();
