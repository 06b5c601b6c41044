// Numbers of the program's resources and controls, shared by the resource script and the code.
// Plain defines only, so that the resource compiler can read this file too.
#ifndef FEROLANT_RESOURCE_H
#define FEROLANT_RESOURCE_H

#define IDM_ABOUTBOX 0x0010
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_FEROLANT_DIALOG 102
#define IDR_MAINFRAME 128

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#define IDC_ERGEBNIS 1000
#define IDC_ZINSSATZ 1001
#define IDC_LAUFZEIT 1002
#define IDC_GRUNDKAPITAL 1003
#define IDC_TASTE_5 1004
#define IDC_TASTE_6 1005
#define IDC_TASTE_1 1006
#define IDC_TASTE_2 1007
#define IDC_TASTE_0 1008
#define IDC_TASTE_7 1009
#define IDC_TASTE_3 1010
#define IDC_TASTE_KOMMA 1011
#define IDC_TASTE_4 1012
#define IDC_TASTE_8 1013
#define IDC_TASTE_9 1014
#define IDC_TASTE_C 1015
#define IDC_ZINSJAHRE 1016
#define IDC_ZINSEN_NACH 1017
#define IDC_TASTE_GLEICH 1018
#define IDC_ZINSESZINS 1019
#define IDC_LBL_ZINSESZINSEN 1020
#define IDC_TASTE_C_ALL 1021
#define IDC_LBL_ZINSEN_PRO_JAHR 1022
#define IDC_LBL_OHNE_ZINSESZINS 1023
#define IDC_LBL_ZINSEN_NACH 1024
#define IDC_LBL_JAHRE_SIND 1025

#endif
